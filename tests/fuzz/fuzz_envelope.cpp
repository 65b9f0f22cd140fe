// What the service reads of a request before its session is known: the
// envelope of the first bytes, whole or cut short, plain or scrambled, and
// the one-pass check of a body's markup.

#include "tests/fuzz/fuzzsupport.h"
#include "service/envelope.h"

#include "database/clouddriver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    selvaneFuzzApplication();
    const QByteArray bytes = fuzzBytes(data, size);
    const QByteArray key("0123456789abcdef");
    for (bool whole : {true, false}) {
        const TRequestEnvelope e = TRequestEnvelope::read(bytes, whole, key);
        if (e.state == TRequestEnvelope::Read && e.kind.isEmpty())
            __builtin_trap();
        TRequestEnvelope::read(bytes, whole, QByteArray());
    }
    THttpIBase::Driver::requestMarkupFits(bytes);
    return 0;
}
