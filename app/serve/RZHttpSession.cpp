/*
 * Answers the HTTP requests of one connection, one after the other. Read waits for a request and
 * OnRead takes it: a WebSocket upgrade that MayUpgrade accepts hands the connection to an
 * RZPageConnection, which ends the session's part, and other requests get the response that Answer
 * builds. Write sends it, then starts the next Read if the connection is kept alive. The pending
 * operation's handler holds the session through a shared pointer, so the session must be owned by
 * one before Run is called, and it goes away once no operation is pending.
 */
#include "app/serve/RZHttpSession.h"

#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <boost/beast/websocket/rfc6455.hpp>
#include <chrono>
#include <cstdio>

#include "app/serve/RZPageConnection.h"
#include "app/serve/RZWebServer.h"
#include "app/services/RZCalendarExport.h"
#include "app/services/RZHostCalendar.h"
#include "host/model/RZClock.h"

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

// What the page may load: its own files only, pictures drawn inline as data.
constexpr const char* kContentSecurityPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; font-src 'self'; img-src 'self' data:; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

// The deadline is set once in Read and not renewed by Write, so it covers the wait for a request,
// its reading and the sending of its answer. A kept-alive connection that stays idle this long is
// dropped too.
constexpr std::chrono::seconds kRequestTime(30);

void SetCommonHeaders(RZHttpSession::Response& response) {
  response.set(http::field::server, "meals");
  response.set("Content-Security-Policy", kContentSecurityPolicy);
  response.set(http::field::cache_control, "no-store");
  response.set("X-Content-Type-Options", "nosniff");
  response.set("X-Frame-Options", "DENY");
  response.set("Referrer-Policy", "no-referrer");
  // Isolated from every other origin, the page may share memory with its socket's worker
  // (see web/connection.js); nothing of another origin may be embedded in it.
  response.set("Cross-Origin-Opener-Policy", "same-origin");
  // Browsers grant shared memory only when this header and the opener policy above are both
  // present; dropping either one ends the isolation.
  response.set("Cross-Origin-Embedder-Policy", "require-corp");
  response.set("Cross-Origin-Resource-Policy", "same-origin");
}

RZHttpSession::Response Plain(const RZHttpSession::Request& request, http::status status, const std::string& text) {
  RZHttpSession::Response response(status, request.version());
  SetCommonHeaders(response);
  response.set(http::field::content_type, "text/plain; charset=utf-8");
  response.keep_alive(request.keep_alive());
  response.body() = text + "\n";
  response.prepare_payload();
  return response;
}

// The value of `name` in a query string ("a=1&b=2"); empty when absent.
std::string_view QueryValue(std::string_view query, std::string_view name) {
  // With "a=1&b=2" and "b", the first turn takes "a=1" and leaves "b=2", and the second returns
  // "2". The first match wins, a part without '=' is skipped, and nothing is percent-decoded. The
  // result points into the caller's text, so it must not outlive the request.
  while (!query.empty()) {
    const std::size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view() : query.substr(end + 1);
    const std::size_t equals = pair.find('=');
    if (equals != std::string_view::npos && pair.substr(0, equals) == name) return pair.substr(equals + 1);
  }
  return {};
}

// A request without a Cookie header gives an empty text here, so the lookup needs no separate case
// for it.
bool HasTokenCookie(const RZHttpSession::Request& request, const RZWebServer& server) {
  const auto header = request[http::field::cookie];
  return server.GetToken().Matches(RZLaunchToken::FindCookie(std::string_view(header.data(), header.size()), RZWebServer::kCookie));
}

std::string_view View(beast::string_view text) { return std::string_view(text.data(), text.size()); }

// A body of `contentType`: the bytes for GET, only their length for HEAD.
RZHttpSession::Response Content(const RZHttpSession::Request& request, const std::string& contentType,
                                const std::string& bytes) {
  RZHttpSession::Response response(http::status::ok, request.version());
  SetCommonHeaders(response);
  response.set(http::field::content_type, contentType);
  response.keep_alive(request.keep_alive());
  if (request.method() == http::verb::get) {
    response.body() = bytes;
    response.prepare_payload();
  } else {
    // The length is set by hand because prepare_payload would compute it from the empty body and
    // announce 0.
    response.content_length(bytes.size());
  }
  return response;
}

// Every meal of the calendar, exported as `meals export ics` exports them. Read-only: the
// request changes nothing, and only GET and HEAD come this far.
RZHttpSession::Response CalendarFeed(const RZHttpSession::Request& request) {
  AFXPtrLock<RZCalendar> calendar = RZHostCalendar::Open();
  if (!calendar) {
    return Plain(request, http::status::service_unavailable, "Le calendrier n'a pas pu être ouvert.");
  }
  return Content(request, "text/calendar; charset=utf-8",
                 RZCalendarExport::Write(*calendar, RZHostCalendar::kFirstDate, RZHostCalendar::kLastDate,
                                         RZClock::Instance().Now()));
}

}  // namespace

RZHttpSession::RZHttpSession(boost::asio::ip::tcp::socket socket, RZWebServer& server)
    : stream_(std::move(socket)), server_(server) {}

void RZHttpSession::Run() { Read(); }

void RZHttpSession::Read() {
  // A Beast parser reads a single message, so each request needs a new one, with its limits set
  // before the read starts. buffer_ is kept between requests, since it may already hold the first
  // bytes of the next one.
  parser_.emplace();
  parser_->header_limit(kMaxHeader);
  parser_->body_limit(kMaxBody);
  stream_.expires_after(kRequestTime);
  http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&RZHttpSession::OnRead, shared_from_this()));
}

void RZHttpSession::OnRead(beast::error_code error, std::size_t) {
  if (error) {
    // A page that closed its connection, or a request too large or too slow: it is dropped.
    if (error != http::error::end_of_stream && error != beast::error::timeout) {
      std::fprintf(stderr, "meals serve : requête refusée : %s\n", error.message().c_str());
    }
    beast::error_code ignored;
    stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_both, ignored);
    return;
  }
  Request request = parser_->release();
  if (beast::websocket::is_upgrade(request)) {
    if (!MayUpgrade(request, server_)) {
      std::fprintf(stderr, "meals serve : connexion de page refusée (jeton, hôte ou origine)\n");
      Write(Plain(request, http::status::forbidden, "Accès refusé."));
      return;
    }
    // The request deadline would otherwise still be running and would cut the page's long-lived
    // socket.
    stream_.expires_never();
    // stream_ is moved from here on, so the session must start no further read or write.
    std::make_shared<RZPageConnection>(std::move(stream_), server_)->Run(std::move(request));
    return;
  }
  Write(Answer(request, server_));
}

void RZHttpSession::Write(Response response) {
  // async_write only refers to the message, so it must live until the write completes; the
  // handler's copy of the pointer sees to that.
  auto held = std::make_shared<Response>(std::move(response));
  http::async_write(stream_, *held, [self = shared_from_this(), held](beast::error_code error, std::size_t) {
    if (error || !held->keep_alive()) {
      beast::error_code ignored;
      self->stream_.socket().shutdown(boost::asio::ip::tcp::socket::shutdown_send, ignored);
      return;
    }
    // Reading resumes only after the answer is sent, so answers leave in the order of the requests
    // and two writes never overlap.
    self->Read();
  });
}

// The host is checked first, then the method, then the token, so a request that fails one check
// learns nothing of the later ones.
RZHttpSession::Response RZHttpSession::Answer(const Request& request, const RZWebServer& server) {
  if (!server.IsOwnHost(View(request[http::field::host]))) {
    return Plain(request, http::status::misdirected_request, "Cette adresse n'est pas celle de Meals.");
  }
  if (request.method() != http::verb::get && request.method() != http::verb::head) {
    return Plain(request, http::status::method_not_allowed, "Méthode refusée.");
  }
  const std::string_view target = View(request.target());
  const std::size_t question = target.find('?');
  const std::string_view path = target.substr(0, question);
  const std::string_view query = question == std::string_view::npos ? std::string_view() : target.substr(question + 1);
  const std::string_view offered = QueryValue(query, "token");
  // The calendar comes before the token redirect, which refuses a token on any path but "/". Its
  // address can thus carry the token on each request, for readers that keep no cookie.
  if (path == RZHttpSession::kCalendarPath) {
    if (!server.GetToken().Matches(offered) && !HasTokenCookie(request, server)) {
      return Plain(request, http::status::forbidden, "Accès refusé : le calendrier se lit avec le jeton de « meals serve ».");
    }
    return CalendarFeed(request);
  }
  // "/?token=T" with the right T is redirected to "/", where the cookie then admits the page. An
  // empty "/?token=" counts as no token and falls through to the cookie check.
  if (!offered.empty()) {
    if (!server.GetToken().Matches(offered) || path != "/") {
      return Plain(request, http::status::forbidden, "Jeton refusé : ouvrez l'adresse que « meals serve » a affichée.");
    }
    // The token moves into a cookie that scripts cannot read, and out of the address bar.
    Response response(http::status::see_other, request.version());
    SetCommonHeaders(response);
    response.set(http::field::location, "/");
    response.set(http::field::set_cookie,
                 std::string(RZWebServer::kCookie) + "=" + server.GetToken().GetValue() + "; HttpOnly; SameSite=Strict; Path=/");
    response.keep_alive(request.keep_alive());
    response.prepare_payload();
    return response;
  }
  if (!HasTokenCookie(request, server)) {
    return Plain(request, http::status::forbidden, "Accès refusé : ouvrez l'adresse que « meals serve » a affichée.");
  }
  const RZWebFiles::File* file = server.GetFiles().Find(path);
  if (file == nullptr) {
    return Plain(request, http::status::not_found, "Introuvable.");
  }
  return Content(request, file->contentType, file->bytes);
}

bool RZHttpSession::MayUpgrade(const Request& request, const RZWebServer& server) {
  const std::string_view host = View(request[http::field::host]);
  return View(request.target()) == RZWebServer::kSocketPath && server.IsOwnHost(host) &&
         View(request[http::field::origin]) == "http://" + std::string(host) && HasTokenCookie(request, server);
}
