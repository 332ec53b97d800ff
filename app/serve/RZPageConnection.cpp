/*
 * Runs one page's WebSocket as a chain of asynchronous calls: the accept registers the page, each
 * finished read starts the next, and each finished write sends the next queued message. The
 * handlers hold a shared pointer to the connection, so it lives while an operation is pending, and
 * Run needs an object already owned by one. A failed read, a failed write and Close all lead to
 * Gone, which reports the end once.
 */
#include "app/serve/RZPageConnection.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/bind_handler.hpp>
#include <cstdio>

#include "app/serve/RZPageListener.h"
#include "app/serve/RZPageMessageReader.h"
#include "app/serve/RZWebServer.h"

namespace beast = boost::beast;
namespace websocket = beast::websocket;

RZPageConnection::RZPageConnection(beast::tcp_stream stream, RZWebServer& server)
    : socket_(std::move(stream)), server_(server) {}

void RZPageConnection::Run(RZHttpSession::Request request) {
  // Options go in before the accept: the timeout covers the handshake too, and the decorator
  // writes into its response.
  socket_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  socket_.read_message_max(RZPageMessageReader::kMaxMessageBytes);
  socket_.set_option(websocket::stream_base::decorator(
      [](websocket::response_type& response) { response.set(beast::http::field::server, "meals"); }));
  socket_.async_accept(request, [self = shared_from_this()](beast::error_code error) {
    if (error) {
      std::fprintf(stderr, "meals serve : la page n'a pas pu ouvrir sa connexion : %s\n", error.message().c_str());
      return;
    }
    // The listener learns the page's number before the first read starts, so no message reaches it
    // from a page it has not heard of.
    self->page_ = self->server_.Register(self);
    self->server_.GetListener().OnPageOpened(self->page_);
    self->Read();
  });
}

void RZPageConnection::Read() {
  socket_.async_read(buffer_, beast::bind_front_handler(&RZPageConnection::OnRead, shared_from_this()));
}

void RZPageConnection::OnRead(beast::error_code error, std::size_t bytes) {
  if (error) {
    // A page that closes (its tab, the browser) resets its connection, and a close of ours
    // ends the read: nothing to report.
    if (!closing_ && error != websocket::error::closed && error != boost::asio::error::connection_reset &&
        error != boost::asio::error::eof && error != boost::asio::error::not_connected) {
      std::fprintf(stderr, "meals serve : page %d : connexion terminée : %s\n", page_, error.message().c_str());
    }
    Gone();
    return;
  }
  if (socket_.got_text()) {
    server_.GetListener().OnPageMessage(page_, beast::buffers_to_string(buffer_.data()));
  } else {
    std::fprintf(stderr, "meals serve : page %d : message binaire refusé\n", page_);
  }
  // Reads append to the buffer, so the message just handled must leave it, or it would come back
  // at the front of the next one.
  buffer_.consume(bytes);
  Read();
}

void RZPageConnection::Send(std::string message) {
  if (gone_ || closing_) return;
  queuedBytes_ += message.size();
  if (queuedBytes_ > kMaxQueuedBytes) {
    std::fprintf(stderr, "meals serve : page %d : ne lit plus ce qu'on lui envoie, connexion fermée\n", page_);
    // What it did not read is dropped; a write under way keeps its buffer until it completes.
    if (!queue_.empty()) queue_.erase(queue_.begin() + 1, queue_.end());
    Close();
    return;
  }
  queue_.push_back(std::move(message));
  // The message being written stays at the front until its write completes, so a size of 1 means
  // that no write is running; a second message is sent later by that write's handler.
  if (queue_.size() == 1) Write();
}

void RZPageConnection::Write() {
  socket_.text(true);
  socket_.async_write(boost::asio::buffer(queue_.front()), [self = shared_from_this()](beast::error_code error, std::size_t) {
    if (error) {
      self->Gone();
      return;
    }
    self->queuedBytes_ -= self->queue_.front().size();
    self->queue_.pop_front();
    if (!self->queue_.empty()) {
      self->Write();
    } else if (self->closing_) {
      self->CloseSocket();
    }
  });
}

void RZPageConnection::Close() {
  if (gone_ || closing_) return;
  closing_ = true;
  // The messages queued go first (the last one may tell the page why), then the close.
  if (queue_.empty()) CloseSocket();
  // The listener hears of the close at once, not when the queue has drained; the read that fails
  // later finds gone_ set.
  Gone();
}

void RZPageConnection::CloseSocket() {
  socket_.async_close(websocket::close_code::normal, [self = shared_from_this()](beast::error_code) {});
}

void RZPageConnection::Gone() {
  if (gone_) return;
  // Set before the calls out, so a listener that comes back into Send or Close returns at once.
  gone_ = true;
  server_.Unregister(page_);
  server_.GetListener().OnPageClosed(page_);
}
