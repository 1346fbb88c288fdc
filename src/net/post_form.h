#pragma once
// The HTTP POST of the hall-of-fame submission, through libcurl. Kept apart from the rules library,
// which stays standard C++ only.

#include <string>

namespace tycorra::net {

struct PostSettings {
    std::string scheme = "http";      // or "https", where the server's address says so
    int port = 80;
    long timeoutMs = 20'000;          // the whole request, connection included: a silent server cannot hang the game
    std::size_t maxReplyBytes = 64 * 1024;  // a registration answer is a short page; anything longer is refused
};

struct PostReply {
    bool succeeded = false;  // a 2xx status and the success word (any case) in the reply
    long status = 0;         // the HTTP status, 0 when none arrived
    std::string body;
    std::string failure;     // what went wrong, empty on success
};

// Sends `body` to scheme://host:port/path as an HTTP/1.0 POST with the form content type and reads the reply.
PostReply PostFormReply(const std::string& host, const std::string& path, const std::string& body,
                        const PostSettings& settings = {});
bool PostForm(const std::string& host, const std::string& path, const std::string& body, const PostSettings& settings = {});

}  // namespace tycorra::net
