/*
 * Accepts connections, starts an HTTP session on each, and passes messages to open pages by
 * number. Handlers run only while the caller is inside RunOne or Poll, so nothing is accepted or
 * answered between those calls. Listen must succeed before the two address getters are of use,
 * since it sets the address and port they print. Register hands out the page number that Send,
 * Close and Unregister then take.
 */
#include "app/serve/RZWebServer.h"

#include <boost/asio/ip/address.hpp>
#include <csignal>
#include <cstdio>

#include "app/serve/RZHttpSession.h"
#include "app/serve/RZPageConnection.h"

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

RZWebServer::RZWebServer(RZWebFiles files, RZLaunchToken token, RZPageListener& listener)
    : files_(std::move(files)), token_(std::move(token)), listener_(listener) {}

RZWebServer::~RZWebServer() = default;

RTCStatus RZWebServer::Listen(const std::string& address, unsigned short port) {
  boost::system::error_code error;
  const asio::ip::address ip = asio::ip::make_address(address, error);
  if (error) return RTCStatus::Error("adresse invalide : " + address);
  const tcp::endpoint endpoint(ip, port);
  acceptor_.open(endpoint.protocol(), error);
  // Each step runs only if the one before succeeded, so the single check after them reports the
  // first failure.
  if (!error) acceptor_.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) acceptor_.bind(endpoint, error);
  if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
  if (error) return RTCStatus::Error("impossible d'écouter sur " + address + ":" + std::to_string(port) + " : " + error.message());
  // An IPv6 address takes brackets to keep its colons apart from the port's: ::1 on port 8080
  // gives [::1]:8080.
  address_ = ip.is_v6() ? "[" + ip.to_string() + "]" : ip.to_string();
  // Read back from the socket because port 0 lets the system choose one.
  port_ = acceptor_.local_endpoint().port();
  signals_.add(SIGINT);
  signals_.add(SIGTERM);
  // The handler only sets the flag; the RunOne call that ran it then returns false. A cancelled
  // wait arrives with an error and is not a request to stop.
  signals_.async_wait([this](const boost::system::error_code& waitError, int) {
    if (!waitError) stopping_ = true;
  });
  Accept();
  return RTCStatus::OK();
}

std::string RZWebServer::GetLaunchAddress() const {
  return "http://" + address_ + ":" + std::to_string(port_) + "/?token=" + token_.GetValue();
}

std::string RZWebServer::GetCalendarAddress() const {
  return "http://" + address_ + ":" + std::to_string(port_) + RZHttpSession::kCalendarPath + "?token=" +
         token_.GetValue();
}

void RZWebServer::Accept() {
  acceptor_.async_accept([this](boost::system::error_code error, tcp::socket socket) {
    if (!error) {
      // Small messages go at once: a keystroke's answer must not wait for the next packet.
      boost::system::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      // The pointer made here ends with the statement, so the session has to be kept alive by
      // references taken during Run.
      std::make_shared<RZHttpSession>(std::move(socket), *this)->Run();
    }
    // Asked again after a failed accept too, or one bad connection would end all accepting.
    if (acceptor_.is_open()) Accept();
  });
}

bool RZWebServer::RunOne(std::optional<std::chrono::steady_clock::time_point> until) {
  if (!stopping_) {
    if (until) {
      io_.run_one_until(*until);
    } else {
      io_.run_one();
    }
  }
  return !stopping_;
}

void RZWebServer::Poll() { io_.poll(); }

void RZWebServer::Send(int page, std::string message) {
  auto it = connections_.find(page);
  if (it == connections_.end()) return;
  // The table holds weak pointers: it doesn't keep a connection alive, and a message for one
  // already gone is dropped.
  if (auto connection = it->second.lock()) connection->Send(std::move(message));
}

void RZWebServer::Close(int page) {
  auto it = connections_.find(page);
  if (it == connections_.end()) return;
  if (auto connection = it->second.lock()) connection->Close();
}

bool RZWebServer::IsOwnHost(std::string_view host) const {
  const std::string port = ":" + std::to_string(port_);
  if (host == address_ + port) return true;
  const asio::ip::address ip = acceptor_.is_open() ? acceptor_.local_endpoint().address() : asio::ip::address();
  if (ip.is_loopback() && host == "localhost" + port) return true;
  // Listening on every address (asked for with --bind): any name of this machine, on its port.
  return ip.is_unspecified() && host.size() > port.size() && host.substr(host.size() - port.size()) == port;
}

int RZWebServer::Register(const std::shared_ptr<RZPageConnection>& connection) {
  // Numbers start at 1 and only grow, so a late Send to a page that left can't reach a newer one.
  connections_[++lastPage_] = connection;
  return lastPage_;
}

void RZWebServer::Unregister(int page) { connections_.erase(page); }
