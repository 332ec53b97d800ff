#pragma once
// The WebSocket of one page: reads its messages one at a time (each at most the reader's
// largest message) and hands them to the listener; writes the server's messages in order,
// one write at a time. Everything runs on the user-interface thread (see RZWebServer).
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <deque>
#include <memory>
#include <string>

#include "app/serve/RZHttpSession.h"

class RZWebServer;

class RZPageConnection : public std::enable_shared_from_this<RZPageConnection> {
 public:
  // What may wait to be written before the page is taken as gone (it reads nothing).
  static constexpr std::size_t kMaxQueuedBytes = 64u << 20;

  RZPageConnection(boost::beast::tcp_stream stream, RZWebServer& server);
  // Accepts the upgrade `request`, then reads.
  void Run(RZHttpSession::Request request);
  void Send(std::string message);
  // Closes the connection once the messages already queued are written.
  void Close();

 private:
  void Read();
  void OnRead(boost::beast::error_code error, std::size_t bytes);
  void Write();
  void CloseSocket();
  // Tells the server and the listener, once, that the page went.
  void Gone();

  boost::beast::websocket::stream<boost::beast::tcp_stream> socket_;
  boost::beast::flat_buffer buffer_;
  RZWebServer& server_;
  int page_ = 0;
  std::deque<std::string> queue_;
  std::size_t queuedBytes_ = 0;
  bool closing_ = false;
  bool gone_ = false;
};
