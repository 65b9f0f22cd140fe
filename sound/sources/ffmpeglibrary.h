#pragma once
// FFmpeg's libraries, opened on first use rather than linked: with what they
// link in they take longer to load than the rest of the program. Callers go
// through ffmpegLoad() once, then call the functions as ff::name(...).

#include <QString>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/error.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

// X(library, function) for every function the program calls.
#define SELVANE_FFMPEG_FUNCTIONS(X)                                                                          \
    X(avutil, av_channel_layout_compare)                                                                     \
    X(avutil, av_channel_layout_copy)                                                                        \
    X(avutil, av_channel_layout_default)                                                                     \
    X(avutil, av_channel_layout_uninit)                                                                      \
    X(avutil, av_frame_alloc)                                                                                \
    X(avutil, av_frame_free)                                                                                 \
    X(avutil, av_frame_unref)                                                                                \
    X(avutil, av_free)                                                                                       \
    X(avutil, av_freep)                                                                                      \
    X(avutil, av_log_set_level)                                                                              \
    X(avutil, av_malloc)                                                                                     \
    X(avutil, av_max_alloc)                                                                                  \
    X(avutil, av_rescale_q)                                                                                  \
    X(avutil, av_strerror)                                                                                   \
    X(swresample, swr_alloc_set_opts2)                                                                       \
    X(swresample, swr_convert)                                                                               \
    X(swresample, swr_free)                                                                                  \
    X(swresample, swr_get_out_samples)                                                                       \
    X(swresample, swr_init)                                                                                  \
    X(avcodec, av_packet_alloc)                                                                              \
    X(avcodec, av_packet_free)                                                                               \
    X(avcodec, av_packet_unref)                                                                              \
    X(avcodec, avcodec_alloc_context3)                                                                       \
    X(avcodec, avcodec_find_decoder)                                                                         \
    X(avcodec, avcodec_flush_buffers)                                                                        \
    X(avcodec, avcodec_free_context)                                                                         \
    X(avcodec, avcodec_open2)                                                                                \
    X(avcodec, avcodec_parameters_to_context)                                                                \
    X(avcodec, avcodec_receive_frame)                                                                        \
    X(avcodec, avcodec_send_packet)                                                                          \
    X(avformat, av_find_best_stream)                                                                         \
    X(avformat, av_read_frame)                                                                               \
    X(avformat, av_seek_frame)                                                                               \
    X(avformat, avformat_alloc_context)                                                                      \
    X(avformat, avformat_close_input)                                                                        \
    X(avformat, avformat_find_stream_info)                                                                   \
    X(avformat, avformat_open_input)                                                                         \
    X(avformat, avformat_version)                                                                            \
    X(avformat, avio_alloc_context)                                                                          \
    X(avformat, avio_context_free)                                                                           \
    X(avformat, avio_feof)

namespace ff {
#define SELVANE_FFMPEG_DECLARE(library, name) extern decltype(&::name) name;
SELVANE_FFMPEG_FUNCTIONS(SELVANE_FFMPEG_DECLARE)
#undef SELVANE_FFMPEG_DECLARE
} // namespace ff

// Opens the libraries and finds every function, once per process (callers
// on other threads wait for the first). False, with the loader's message
// in error, when a library or a function is missing; the ff:: functions
// are then not to be called.
bool ffmpegLoad(QString *error = nullptr);
// Starts ffmpegLoad() on a thread of its own, so that the first caller
// finds the libraries open or waits only for the rest.
void ffmpegPreload();
// The libraries open and decoders for MPEG audio and MPEG-4 audio there.
bool ffmpegDecodersAvailable();
