// mvservice: plays the maker's servers on loopback for the demo and the tests. It serves the files of a
// folder (version answers, update tips, start pages, adverts, the cloud's pages and pictures) and a few
// addresses that behave as a failing server does.
//
//   mvservice --root DIR [--host 127.0.0.1|::1] [--port N] [--port-file FILE] [--parent PID]
//
// Port 0 (the default) takes a free port; the port is printed ("listening on PORT") and written to the
// port file; then each request answered is printed as "METHOD PATH STATUS". The service ends on SIGTERM
// or SIGINT, and with --parent once that process is gone (a test runner that starts it in the background
// and is itself ended).
//
//   /PATH                 the file DIR/PATH
//   /wide/PATH            the file DIR/PATH (UTF-8) as UTF-16LE text, as the version server answers
//   /status/CODE          that status with a small HTML page
//   /silent?ms=N          accepts the request and answers nothing for N ms (default 60000)
//   /truncated/PATH       announces the whole file, sends its first half and closes the connection
//   /doctype              a 200 answer whose page starts "<!DOCTYPE HTML PUBLIC"
//   /garbage?bytes=N      N bytes that are no text at all
//   /longheader?bytes=N   a small page after a header field of N characters
//   POST /echo            the request's header fields ("Name: value" lines), an empty line, then its body
//                         (of a multipart form, a "name|file name|type|content" line for each part)

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <sys/types.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

namespace {

bool ReadFile(const std::string& path, std::string& content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    content = text.str();
    return true;
}

// A path below the root, or empty when the request tries to leave it.
std::string Below(const std::string& root, const std::string& path)
{
    if (path.find("..") != std::string::npos || path.find('\0') != std::string::npos)
        return {};
    return root + "/" + path;
}

std::string ContentType(const std::string& path)
{
    const auto dot = path.rfind('.');
    const std::string ext = dot == std::string::npos ? "" : path.substr(dot + 1);
    if (ext == "html" || ext == "htm")
        return "text/html; charset=utf-8";
    if (ext == "jpg" || ext == "jpeg")
        return "image/jpeg";
    if (ext == "png")
        return "image/png";
    if (ext == "ini" || ext == "txt")
        return "text/plain; charset=utf-8";
    return "application/octet-stream";
}

// UTF-8 to UTF-16LE, without a byte-order mark.
std::string ToUtf16Le(const std::string& utf8)
{
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        unsigned int cp = c;
        int extra = 0;
        if (c >= 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else if (c >= 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if (c >= 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        }
        ++i;
        for (int k = 0; k < extra && i < utf8.size(); ++k, ++i)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        auto put = [&out](unsigned int unit) {
            out.push_back(static_cast<char>(unit & 0xFF));
            out.push_back(static_cast<char>(unit >> 8));
        };
        if (cp >= 0x10000) {
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

void NotFound(httplib::Response& res)
{
    res.status = 404;
    res.set_content("<html><body>404 Not Found</body></html>", "text/html");
}

} // namespace

int main(int argc, char** argv)
{
    std::string root = ".";
    std::string host = "127.0.0.1";
    std::string portFile;
    int port = 0;
    pid_t parent = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--root" && hasValue)
            root = argv[++i];
        else if (arg == "--host" && hasValue)
            host = argv[++i];
        else if (arg == "--port" && hasValue)
            port = std::atoi(argv[++i]);
        else if (arg == "--port-file" && hasValue)
            portFile = argv[++i];
        else if (arg == "--parent" && hasValue)
            parent = static_cast<pid_t>(std::atoi(argv[++i]));
        else {
            std::cerr << "usage: mvservice --root DIR [--host ADDRESS] [--port N] [--port-file FILE] [--parent PID]\n";
            return 2;
        }
    }

    // The signals that end the service are taken by one thread, which stops the server from outside them.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGTERM);
    sigaddset(&endSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    httplib::Server server;
    // A response goes out as header and body writes: without this the second waits on the client's
    // delayed acknowledgement on a kept-alive connection, some 40 ms a request.
    server.set_tcp_nodelay(true);
    // Each request answered, "GET /path 200", so a run can tell what was asked of it.
    std::mutex logMutex;
    server.set_logger([&logMutex](const httplib::Request& req, const httplib::Response& res) {
        std::lock_guard<std::mutex> lock(logMutex);
        std::cout << req.method << " " << req.path << " " << res.status << std::endl;
    });
    std::atomic<bool> stopping{false};

    server.Get("/status/(\\d+)", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::atoi(req.matches[1].str().c_str());
        res.set_content("<html><body>status " + req.matches[1].str() + "</body></html>", "text/html");
    });
    server.Get("/silent", [&stopping](const httplib::Request& req, httplib::Response& res) {
        const int ms = req.has_param("ms") ? std::atoi(req.get_param_value("ms").c_str()) : 60000;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!stopping && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        res.set_content("late", "text/plain");
    });
    server.Get("/doctype", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<html><body>Not here</body></html>",
                        "text/html");
    });
    server.Get("/garbage", [](const httplib::Request& req, httplib::Response& res) {
        const int bytes = req.has_param("bytes") ? std::atoi(req.get_param_value("bytes").c_str()) : 4096;
        std::string noise(static_cast<size_t>(std::max(bytes, 0)), '\0');
        unsigned int state = 12345;
        for (char& ch : noise) {
            state = state * 1103515245u + 12345u;
            ch = static_cast<char>(0x80 | (state >> 24));
        }
        res.set_content(noise, "application/octet-stream");
    });
    server.Get("/longheader", [](const httplib::Request& req, httplib::Response& res) {
        const int bytes = req.has_param("bytes") ? std::atoi(req.get_param_value("bytes").c_str()) : 2048;
        res.set_header("X-Padding", std::string(static_cast<size_t>(std::max(bytes, 0)), 'p'));
        res.set_content("after the long header", "text/plain");
    });
    // A multipart form comes back as its parts, one "name|file name|type|content" line each.
    server.Post("/echo", [](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& read) {
        std::string body;
        if (req.is_multipart_form_data()) {
            read(
                [&body](const httplib::MultipartFormData& part) {
                    body += "\n" + part.name + "|" + part.filename + "|" + part.content_type + "|";
                    return true;
                },
                [&body](const char* data, size_t length) {
                    body.append(data, length);
                    return true;
                });
        } else {
            read([&body](const char* data, size_t length) {
                body.append(data, length);
                return true;
            });
        }
        std::string text;
        for (const auto& [name, value] : req.headers)
            text += name + ": " + value + "\n";
        res.set_content(text + "\n" + body, "text/plain");
    });
    server.Get("/truncated/(.+)", [&root](const httplib::Request& req, httplib::Response& res) {
        auto content = std::make_shared<std::string>();
        if (!ReadFile(Below(root, req.matches[1].str()), *content))
            return NotFound(res);
        res.set_content_provider(content->size(), ContentType(req.matches[1].str()),
                                 [content](size_t offset, size_t, httplib::DataSink& sink) {
                                     const size_t half = content->size() / 2;
                                     if (offset >= half)
                                         return false; // drops the connection before the announced end
                                     sink.write(content->data() + offset, half - offset);
                                     return true;
                                 });
    });
    server.Get("/wide/(.+)", [&root](const httplib::Request& req, httplib::Response& res) {
        std::string content;
        if (!ReadFile(Below(root, req.matches[1].str()), content))
            return NotFound(res);
        res.set_content(ToUtf16Le(content), "text/plain; charset=utf-16le");
    });
    server.Get("/(.*)", [&root](const httplib::Request& req, httplib::Response& res) {
        std::string content;
        const std::string path = req.matches[1].str();
        if (path.empty() || !ReadFile(Below(root, path), content))
            return NotFound(res);
        res.set_content(content, ContentType(path));
    });

    const int bound = port ? (server.bind_to_port(host, port) ? port : -1) : server.bind_to_any_port(host);
    if (bound <= 0) {
        std::cerr << "mvservice: cannot listen on " << host << "\n";
        return 1;
    }
    if (!portFile.empty()) {
        // Written beside and renamed, so a reader never sees a half-written number.
        const std::string partial = portFile + ".part";
        std::ofstream(partial) << bound << "\n";
        std::rename(partial.c_str(), portFile.c_str());
    }
    std::cout << "listening on " << bound << std::endl;

    std::thread([&] {
        int signal = 0;
        sigwait(&endSignals, &signal);
        stopping = true;
        server.stop();
    }).detach();
    if (parent > 0) {
        std::thread([&, parent] {
            while (!stopping && kill(parent, 0) == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            stopping = true;
            server.stop();
        }).detach();
    }
    return server.listen_after_bind() || stopping ? 0 : 1;
}
