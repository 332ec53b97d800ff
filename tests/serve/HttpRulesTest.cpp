// Who gets what from the server: the page's files only with the token, the token traded for
// a cookie, the WebSocket only for the page's own origin.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/serve/RZHttpSession.h"
#include "app/serve/RZWebServer.h"
#include "tests/serve/NoPages.h"

namespace {

namespace http = boost::beast::http;

// The server is built from a folder written just before, and SetUp makes it listen so that it has
// a port. Tests then shape a request with Get or Upgrade, change what they want to examine, and
// ask RZHttpSession for its decision directly, without a connection.
class HttpRulesTest : public ::testing::Test {
 protected:
  // Static because it runs in the initializer of server_, before the fixture is complete. It
  // returns a value, so it has to use EXPECT_TRUE: ASSERT_TRUE works only in functions that return
  // void.
  static RZWebFiles Files(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "index.html") << "<!doctype html><title>Meals</title>";
    std::ofstream(folder / "main.js") << "export {};";
    // A file that lies in the folder but must not be reachable: with the cookie it is answered as
    // not found.
    std::ofstream(folder / "notes.txt") << "not served";
    RZWebFiles files;
    EXPECT_TRUE(files.Load(folder.string()).ok());
    return files;
  }

  void SetUp() override { ASSERT_TRUE(server_.Listen("127.0.0.1", 0).ok()); }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  RZHttpSession::Request Get(const std::string& target, bool withCookie, const std::string& host = "") {
    RZHttpSession::Request request(http::verb::get, target, 11);
    // An empty host means the server's own, so most tests need not name it. A request with no Host
    // header at all has to erase it afterwards.
    request.set(http::field::host, host.empty() ? Host() : host);
    // Another cookie stands in front, so the server has to look for its own by name and cannot
    // take the whole header as the token.
    if (withCookie) request.set(http::field::cookie, "a=1; meals_token=" + kToken);
    return request;
  }
  RZHttpSession::Request Upgrade(bool withCookie, const std::string& origin, const std::string& host = "") {
    // The path and the two headers below make this a WebSocket request. An empty origin leaves the
    // Origin header out, as a client that is not a browser might.
    RZHttpSession::Request request = Get("/ws", withCookie, host);
    request.set(http::field::connection, "Upgrade");
    request.set(http::field::upgrade, "websocket");
    if (!origin.empty()) request.set(http::field::origin, origin);
    return request;
  }
  std::string Host() const { return "127.0.0.1:" + std::to_string(server_.GetPort()); }

  const std::string kToken = std::string(64, 'b');
  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() / ("meals-web-" + std::to_string(getpid()));
  NoPages pages_;
  // Members are built in the order they are declared, so the token, the folder name and the pages
  // must stay above the server that is built from them.
  RZWebServer server_{Files(folder_), RZLaunchToken(kToken), pages_};
};

TEST_F(HttpRulesTest, FilesNeedTheTokenCookie) {
  struct Case {
    const char* target;
    bool cookie;
    http::status status;
  };
  // Without the cookie an existing file is forbidden. With it, paths containing ".." are not
  // resolved but simply not found, although main.js exists. A wrong token in the address is
  // refused even when the cookie is right.
  for (const Case& c : {Case{"/", false, http::status::forbidden}, Case{"/main.js", false, http::status::forbidden},
                        Case{"/", true, http::status::ok}, Case{"/main.js", true, http::status::ok},
                        Case{"/fonts/DejaVuSans.ttf", true, http::status::ok}, Case{"/notes.txt", true, http::status::not_found},
                        Case{"/../main.js", true, http::status::not_found}, Case{"/fonts/../main.js", true, http::status::not_found},
                        Case{"/?token=wrong", true, http::status::forbidden}}) {
    const RZHttpSession::Response response = RZHttpSession::Answer(Get(c.target, c.cookie), server_);
    EXPECT_EQ(response.result(), c.status) << c.target << (c.cookie ? " with" : " without") << " the cookie";
    // The policy header is checked for every case, so refusals and missing files must carry it as
    // well as the pages.
    EXPECT_NE(response["Content-Security-Policy"].find("default-src 'none'"), std::string::npos) << c.target;
  }
}

TEST_F(HttpRulesTest, TheTokenInTheAddressBecomesACookieAndLeavesTheAddress) {
  const RZHttpSession::Response response = RZHttpSession::Answer(Get("/?token=" + kToken, false), server_);
  // See Other sends the browser on to the plain address with a GET, so the token does not stay in
  // the address bar. The cookie set in the same answer lets that second request in.
  EXPECT_EQ(response.result(), http::status::see_other);
  EXPECT_EQ(response[http::field::location], "/");
  EXPECT_EQ(response[http::field::set_cookie], "meals_token=" + kToken + "; HttpOnly; SameSite=Strict; Path=/");
  EXPECT_EQ(RZHttpSession::Answer(Get("/main.js?token=" + kToken, false), server_).result(), http::status::forbidden)
      << "only the page's own address takes the token";
}

TEST_F(HttpRulesTest, AnotherHostNameIsRefusedEvenWithTheCookie) {
  // The three hosts are a foreign name with the right port, the right address with the wrong port,
  // and none at all. The cookie is valid each time, so only the host can be the reason for
  // refusal.
  for (const std::string& host : {"evil.example:" + std::to_string(server_.GetPort()), std::string("127.0.0.1:1"), std::string()}) {
    RZHttpSession::Request request = Get("/", true, host);
    if (host.empty()) request.erase(http::field::host);
    EXPECT_EQ(RZHttpSession::Answer(request, server_).result(), http::status::misdirected_request) << host;
  }
  // The name localhost is accepted beside the numeric address, with the same port.
  EXPECT_EQ(RZHttpSession::Answer(Get("/", true, "localhost:" + std::to_string(server_.GetPort())), server_).result(),
            http::status::ok);
}

TEST_F(HttpRulesTest, OnlyGetAndHeadAreAnswered) {
  RZHttpSession::Request request = Get("/", true);
  // The request is otherwise one that would be answered with the page, so the method is the only
  // difference. The same request is then turned into a HEAD, which succeeds with an empty body.
  request.method(http::verb::post);
  EXPECT_EQ(RZHttpSession::Answer(request, server_).result(), http::status::method_not_allowed);
  request.method(http::verb::head);
  const RZHttpSession::Response head = RZHttpSession::Answer(request, server_);
  EXPECT_EQ(head.result(), http::status::ok);
  EXPECT_TRUE(head.body().empty());
}

TEST_F(HttpRulesTest, TheWebSocketOpensForThePagesOwnOriginWithTheToken) {
  // The own origin is scheme, host and port together. Each refusal below changes one part of a
  // request that is accepted here.
  const std::string own = "http://" + Host();
  EXPECT_TRUE(RZHttpSession::MayUpgrade(Upgrade(true, own), server_));
  EXPECT_FALSE(RZHttpSession::MayUpgrade(Upgrade(false, own), server_)) << "no cookie";
  EXPECT_FALSE(RZHttpSession::MayUpgrade(Upgrade(true, ""), server_)) << "no origin";
  EXPECT_FALSE(RZHttpSession::MayUpgrade(Upgrade(true, "http://evil.example"), server_)) << "another site";
  EXPECT_FALSE(RZHttpSession::MayUpgrade(Upgrade(true, "https://" + Host()), server_)) << "another scheme";
  const std::string evil = "evil.example:" + std::to_string(server_.GetPort());
  // Origin and Host agree with each other here, so comparing just those two would let the request
  // through. The host must also be one of the server's own names.
  EXPECT_FALSE(RZHttpSession::MayUpgrade(Upgrade(true, "http://" + evil, evil), server_)) << "a name of another site";
  RZHttpSession::Request elsewhere = Upgrade(true, own);
  // Cookie, origin and host are all right in this request, and only the path differs from the one
  // the WebSocket is opened on.
  elsewhere.target("/autre");
  EXPECT_FALSE(RZHttpSession::MayUpgrade(elsewhere, server_)) << "another path";
}

}  // namespace
