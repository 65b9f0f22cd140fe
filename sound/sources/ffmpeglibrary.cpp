/*
 * Opens the FFmpeg libraries at run time and fills the ff:: function pointers from them. The
 * single list of functions in the header is expanded once to define the pointers and once to look
 * them up. All entry points lead to ffmpegLoad, which does the work once and keeps the outcome,
 * failure included, for later calls.
 */
#include "sound/sources/ffmpeglibrary.h"

extern "C" {
#include <libavcodec/version.h>
#include <libavformat/version.h>
#include <libavutil/version.h>
#include <libswresample/version.h>
}

#include <QtConcurrent/QtConcurrentRun>

#include <dlfcn.h>

#include <mutex>

namespace ff {
// decltype takes each pointer's type from FFmpeg's own declaration without needing the symbol at
// link time.
#define SELVANE_FFMPEG_DEFINE(library, name) decltype(&::name) name = nullptr;
SELVANE_FFMPEG_FUNCTIONS(SELVANE_FFMPEG_DEFINE)
#undef SELVANE_FFMPEG_DEFINE
} // namespace ff

namespace {

struct TLoadState
{
    std::once_flag once;
    bool loaded = false;
    QString error;
};

TLoadState &loadState()
{
    static TLoadState state;
    return state;
}

// The major versions the program was compiled against, as the sonames carry them.
#define SELVANE_FFMPEG_SONAME(library, major) "lib" #library ".so." AV_STRINGIFY(major)

void *openLibrary(const char *soname, QString &error)
{
    // RTLD_LOCAL keeps the symbols out of the global scope, so each function is looked up through
    // its library's handle.
    void *handle = ::dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
    // Only the first failure is recorded; later ones often just follow from it.
    if (!handle && error.isEmpty()) {
        const char *text = ::dlerror();
        error = text ? QString::fromLocal8Bit(text) : QString::fromLatin1(soname);
    }
    return handle;
}

void loadLibraries(TLoadState &state)
{
    QString error;
    // dependencies first, each library once
    void *const avutil = openLibrary(SELVANE_FFMPEG_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR), error);
    void *const swresample = openLibrary(SELVANE_FFMPEG_SONAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR), error);
    void *const avcodec = openLibrary(SELVANE_FFMPEG_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR), error);
    void *const avformat = openLibrary(SELVANE_FFMPEG_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR), error);
    if (!avutil || !swresample || !avcodec || !avformat) {
        state.error = error;
        return;
    }
// The library argument serves as the handle variable and, quoted, as text in the message, so the
// local handles must carry the names used in the function list.
#define SELVANE_FFMPEG_RESOLVE(library, name)                                                                \
    ff::name = reinterpret_cast<decltype(ff::name)>(::dlsym(library, #name));                                 \
    if (!ff::name && error.isEmpty())                                                                        \
        error = QStringLiteral("%1 is not in %2").arg(QLatin1String(#name), QLatin1String(#library));
    SELVANE_FFMPEG_FUNCTIONS(SELVANE_FFMPEG_RESOLVE)
#undef SELVANE_FFMPEG_RESOLVE
    state.error = error;
    state.loaded = error.isEmpty();
}

} // namespace

bool ffmpegLoad(QString *error)
{
    TLoadState &state = loadState();
    std::call_once(state.once, [&state] { loadLibraries(state); });
    if (error)
        *error = state.error;
    return state.loaded;
}

void ffmpegPreload()
{
    QtConcurrent::run([] { ffmpegLoad(); });
}

bool ffmpegDecodersAvailable()
{
    // The order matters: after a failed load the pointers may be null, and && stops before they
    // are called.
    return ffmpegLoad() && ff::avformat_version() > 0 && ff::avcodec_find_decoder(AV_CODEC_ID_MP3) != nullptr
           && ff::avcodec_find_decoder(AV_CODEC_ID_AAC) != nullptr;
}
