#pragma once
// The HTTP and WebSocket server of `meals serve`, on Boost.Beast over Asio. It serves the
// page's files to a browser that shows the launch token (then holds it in a cookie), and
// upgrades the page's own connection to a WebSocket (token cookie, Host and Origin checked).
//
// One thread does everything: the user-interface thread runs the server's completion
// handlers through RunOne, between the event loop's turns, so that every read and write of
// every connection happens on that one thread (the implicit strand of a single-threaded
// io_context) and no handler ever touches a window.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/serve/RZLaunchToken.h"
#include "app/serve/RZWebFiles.h"
#include "host/rtc/RTCStatus.h"

class RZPageConnection;
class RZPageListener;

class RZWebServer {
 public:
  // The name of the cookie that holds the token.
  static constexpr const char* kCookie = "meals_token";
  // The WebSocket's path.
  static constexpr const char* kSocketPath = "/ws";

  RZWebServer(RZWebFiles files, RZLaunchToken token, RZPageListener& listener);
  ~RZWebServer();
  RZWebServer(const RZWebServer&) = delete;
  RZWebServer& operator=(const RZWebServer&) = delete;

  // Listens on `address` (an IP address) and `port` (0: a free one). SIGINT and SIGTERM
  // then ask the server to stop.
  RTCStatus Listen(const std::string& address, unsigned short port);
  unsigned short GetPort() const { return port_; }
  // The address to open: with the token, which the page takes out of the address bar.
  std::string GetLaunchAddress() const;
  // The calendar feed's address, with the token, for a calendar program to subscribe to.
  std::string GetCalendarAddress() const;

  // Waits for and runs one completion handler, waiting no later than `until` when given.
  // Returns false once the server was asked to stop (a signal, or Stop).
  bool RunOne(std::optional<std::chrono::steady_clock::time_point> until = std::nullopt);
  // Runs the handlers that are ready, without waiting.
  void Poll();
  void Stop() { stopping_ = true; }
  bool IsStopping() const { return stopping_; }

  // Queues a text message to the page; nothing when it went.
  void Send(int page, std::string message);
  // Closes the page's connection.
  void Close(int page);

  // --- For the sessions ---

  const RZWebFiles& GetFiles() const { return files_; }
  const RZLaunchToken& GetToken() const { return token_; }
  // Whether a request's Host header names this server (a page of another site reaching the
  // loopback through a name of its own is refused).
  bool IsOwnHost(std::string_view host) const;
  RZPageListener& GetListener() { return listener_; }
  int Register(const std::shared_ptr<RZPageConnection>& connection);
  void Unregister(int page);

 private:
  void Accept();

  RZWebFiles files_;
  RZLaunchToken token_;
  RZPageListener& listener_;
  boost::asio::io_context io_{1};
  boost::asio::ip::tcp::acceptor acceptor_{io_};
  boost::asio::signal_set signals_{io_};
  std::string address_;
  unsigned short port_ = 0;
  bool stopping_ = false;
  int lastPage_ = 0;
  std::map<int, std::weak_ptr<RZPageConnection>> connections_;
};
