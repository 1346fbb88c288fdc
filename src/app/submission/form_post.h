#pragma once
// What the submission module offers the program: the hall-of-fame POST through libcurl. The module is
// built from form_post.cpp and loaded the first time a game is submitted, so that libcurl and the
// dozen TLS and directory libraries behind it cost the start of the program nothing.

namespace tycorra::app {

struct FormPost {
    const char* scheme;  // "http" or "https"
    const char* host;
    const char* path;
    const char* body;
    int port;
    long timeoutMs;  // the whole request, connection included
};

}  // namespace tycorra::app

// The module's entry point: whether the server confirmed the submission. Safe to call beside the window
// thread.
extern "C" bool TycorraPostForm(const tycorra::app::FormPost* post);
