// The submission module: the POST of src/net behind one C entry point.
#include "app/submission/form_post.h"

#include "net/post_form.h"

extern "C" bool TycorraPostForm(const tycorra::app::FormPost* post) {
    tycorra::net::PostSettings settings;
    settings.scheme = post->scheme;
    settings.port = post->port;
    settings.timeoutMs = post->timeoutMs;
    return tycorra::net::PostForm(post->host, post->path, post->body, settings);
}
