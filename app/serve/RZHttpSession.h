#pragma once
// One browser connection before it becomes a WebSocket: reads requests one at a time (each
// read limited in time and size), answers them from the page's files and, read-only, with
// the calendar's meals as iCalendar (kCalendarPath, for a phone calendar to subscribe to),
// and hands the connection over to a page connection when the page asks for its WebSocket.
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <memory>
#include <optional>

class RZWebServer;

class RZHttpSession : public std::enable_shared_from_this<RZHttpSession> {
 public:
  using Request = boost::beast::http::request<boost::beast::http::string_body>;
  using Response = boost::beast::http::response<boost::beast::http::string_body>;

  // The largest request head, and body (the page sends none).
  static constexpr std::uint32_t kMaxHeader = 16 * 1024;
  static constexpr std::uint64_t kMaxBody = 1024;
  // The calendar feed: with the token in its address (a calendar program holds no cookie)
  // or in the cookie.
  static constexpr const char* kCalendarPath = "/calendar.ics";

  RZHttpSession(boost::asio::ip::tcp::socket socket, RZWebServer& server);
  void Run();

  // The answer to a request that is not an upgrade (public for the tests of the rules).
  static Response Answer(const Request& request, const RZWebServer& server);
  // Whether the request may open the page's WebSocket.
  static bool MayUpgrade(const Request& request, const RZWebServer& server);

 private:
  void Read();
  void OnRead(boost::beast::error_code error, std::size_t bytes);
  void Write(Response response);

  boost::beast::tcp_stream stream_;
  boost::beast::flat_buffer buffer_;
  std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> parser_;
  RZWebServer& server_;
};
