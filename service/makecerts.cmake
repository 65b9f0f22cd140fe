# Makes a test CA and a server certificate for 127.0.0.1 and localhost in OUT.
# Nothing of this is committed; the build makes it fresh.
find_program(OPENSSL openssl REQUIRED)
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/server.ext
  "basicConstraints=CA:FALSE\n"
  "keyUsage=critical,digitalSignature,keyEncipherment\n"
  "extendedKeyUsage=serverAuth\n"
  "subjectAltName=DNS:localhost,IP:127.0.0.1\n")
function(run)
  execute_process(COMMAND ${OPENSSL} ${ARGN} WORKING_DIRECTORY ${OUT}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "openssl ${ARGN}: ${err}")
  endif()
endfunction()
run(req -x509 -newkey rsa:2048 -nodes -sha256 -days 3650 -keyout ca.key -out ca.crt
    -subj "/O=Selvane Test/CN=Selvane Test CA"
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign")
run(req -newkey rsa:2048 -nodes -sha256 -keyout server.key -out server.csr
    -subj "/O=Selvane Test/CN=localhost")
run(x509 -req -in server.csr -CA ca.crt -CAkey ca.key -CAcreateserial -sha256 -days 3650
    -extfile server.ext -out server.crt)
file(REMOVE ${OUT}/ca.key ${OUT}/server.csr ${OUT}/ca.srl)
