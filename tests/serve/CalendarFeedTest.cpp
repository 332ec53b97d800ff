// The calendar feed of the server: the calendar's meals as iCalendar, read-only, for whoever
// has the launch token, in the address (a calendar program) or in the page's cookie.
#include <gtest/gtest.h>

#include <libical/ical.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/serve/RZHttpSession.h"
#include "app/serve/RZWebServer.h"
#include "tests/serve/NoPages.h"
#include "tests/app/services/ServicesFixture.h"

namespace {

namespace http = boost::beast::http;

// Each test gets the services of the base fixture and a server over a small page folder. Requests
// do not travel over a connection: Ask builds one and hands it straight to RZHttpSession::Answer,
// so a test sees exactly what the server decides.
class CalendarFeedTest : public ServicesFixture {
 protected:
  void SetUp() override {
    // The base fixture comes first here and last in TearDown, so its services are there for as
    // long as the server is.
    ServicesFixture::SetUp();
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "index.html") << "<!doctype html><title>Meals</title>";
    RZWebFiles files;
    ASSERT_TRUE(files.Load(folder_.string()).ok());
    server_ = std::make_unique<RZWebServer>(std::move(files), RZLaunchToken(kToken), pages_);
    // Port 0 lets the system pick a free port, so test runs side by side do not collide. GetPort
    // tells which one it was.
    ASSERT_TRUE(server_->Listen("127.0.0.1", 0).ok());
  }
  void TearDown() override {
    // The server goes before the folder it was loaded from and before the services.
    server_.reset();
    std::filesystem::remove_all(folder_);
    ServicesFixture::TearDown();
  }

  RZHttpSession::Response Ask(const std::string& target, const std::string& cookie = "",
                              http::verb method = http::verb::get) const {
    RZHttpSession::Request request(method, target, 11);
    // The Host header has to carry the server's real port, as a request for another host is
    // refused before anything else could be tested.
    request.set(http::field::host, "127.0.0.1:" + std::to_string(server_->GetPort()));
    if (!cookie.empty()) request.set(http::field::cookie, cookie);
    return RZHttpSession::Answer(request, *server_);
  }

  // The summaries of the events of an iCalendar text, read back with libical.
  static std::vector<std::string> Summaries(const std::string& text) {
    std::vector<std::string> summaries;
    icalcomponent* calendar = icalparser_parse_string(text.c_str());
    // A text that libical cannot parse gives a null calendar. The loop then does not run and the
    // result is empty, so the comparison in the test fails without a crash.
    for (icalcomponent* event = calendar != nullptr ? icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT)
                                                    : nullptr;
         event != nullptr; event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
      summaries.emplace_back(icalcomponent_get_summary(event));
    }
    // The parsed component belongs to the caller and is freed with all its events. The summaries
    // were copied into strings before that.
    if (calendar != nullptr) icalcomponent_free(calendar);
    return summaries;
  }

  const std::string kToken = std::string(64, 'c');
  // The process number keeps the folders of test runs going on at the same time apart.
  const std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("meals-feed-" + std::to_string(getpid()));
  // Declared before the server, which is given it on construction, so it also outlives the server.
  NoPages pages_;
  std::unique_ptr<RZWebServer> server_;
};

TEST_F(CalendarFeedTest, TheTokenReadsTheCalendarsMealsAndNothingElseDoes) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  AFXPtrLock<RZMenu> lunch = AddMeal(*calendar, Day(2026, 3, 2), 4, 2, "Soupe au pistou");
  AddIngredientLine(*lunch, "basilic");
  ASSERT_EQ(calendar->Commit(0), 1);
  struct Case {
    const char* label;
    std::string target;
    std::string cookie;
    http::status status;
  };
  // The wrong tokens are as long as the right one, 64 characters, so it is the content that
  // decides and not the length. The empty token covers an address that has the parameter but no
  // value.
  const Case cases[] = {
      {"token in the address", "/calendar.ics?token=" + kToken, "", http::status::ok},
      {"token in the cookie", "/calendar.ics", "meals_token=" + kToken, http::status::ok},
      {"no token", "/calendar.ics", "", http::status::forbidden},
      {"a wrong token", "/calendar.ics?token=" + std::string(64, 'd'), "", http::status::forbidden},
      {"a wrong cookie", "/calendar.ics", "meals_token=" + std::string(64, 'd'), http::status::forbidden},
      {"an empty token", "/calendar.ics?token=", "", http::status::forbidden},
  };
  for (const Case& c : cases) {
    const RZHttpSession::Response response = Ask(c.target, c.cookie);
    EXPECT_EQ(response.result(), c.status) << c.label;
    if (c.status != http::status::ok) {
      // A refusal must not carry any part of the calendar in its body, whatever its status says.
      EXPECT_EQ(response.body().find("VCALENDAR"), std::string::npos) << c.label;
      continue;
    }
    EXPECT_EQ(response[http::field::content_type], "text/calendar; charset=utf-8") << c.label;
    EXPECT_EQ(Summaries(response.body()), std::vector<std::string>{"Soupe au pistou"}) << c.label;
  }
}

TEST_F(CalendarFeedTest, IsReadOnly) {
  AFXPtrLock<RZCalendar> calendar = MakeCalendar();
  AddIngredientLine(*AddMeal(*calendar, Day(2026, 3, 2), 4, 2, "Soupe"), "poireaux");
  ASSERT_EQ(calendar->Commit(0), 1);
  const std::string target = "/calendar.ics?token=" + kToken;
  // The address holds the right token, so it is the method alone that gets these requests refused.
  for (http::verb method : {http::verb::post, http::verb::put, http::verb::delete_}) {
    EXPECT_EQ(Ask(target, "", method).result(), http::status::method_not_allowed) << http::to_string(method);
  }
  const RZHttpSession::Response get = Ask(target);
  // HEAD must announce the length that GET would send while sending no body, so the two answers
  // are compared.
  const RZHttpSession::Response head = Ask(target, "", http::verb::head);
  EXPECT_EQ(head.result(), http::status::ok);
  EXPECT_TRUE(head.body().empty());
  EXPECT_EQ(head[http::field::content_length], std::to_string(get.body().size()));
}

TEST_F(CalendarFeedTest, TheFeedsAddressCarriesTheToken) {
  EXPECT_EQ(server_->GetCalendarAddress(),
            "http://127.0.0.1:" + std::to_string(server_->GetPort()) + "/calendar.ics?token=" + kToken);
  // Cutting at the path drops the scheme, host and port, because Ask wants only the target and
  // sets the host itself. What is left still has the token in its query.
  const std::string path = server_->GetCalendarAddress().substr(server_->GetCalendarAddress().find("/calendar.ics"));
  EXPECT_EQ(Ask(path).result(), http::status::ok) << "an empty calendar is a calendar without events";
}

}  // namespace
