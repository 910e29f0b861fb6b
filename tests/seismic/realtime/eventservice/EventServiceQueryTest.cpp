#include "XOV_Graphics/seismic/realtime/eventservice/EventServiceQuery.h"

#include "tests/seismic/TemporaryFiles.h"

#include <gtest/gtest.h>

using namespace xov;

namespace {

QString addressOf(const char* text) {
  const Result<QUrl> address = parseEventServiceAddress(QString::fromLatin1(text));
  return address ? address->toString() : address.error();
}

QDateTime clockAt(int hour) { return {QDate(2020, 9, 13), QTime(hour, 5, 7), Qt::UTC}; }

} // namespace

TEST(EventServiceAddress, isThatOfAHostOrServiceOrItsQuery) {
  const char* const whole = "https://a.example/fdsnws/event/1/query";
  for (const char* text : {"https://a.example", " https://a.example/", "https://a.example/fdsnws/event/1",
                           "https://a.example/fdsnws/event/1/", "https://a.example/fdsnws/event/1/query"})
    EXPECT_EQ(addressOf(text), whole) << text;
  EXPECT_EQ(addressOf("http://a.example:8080/below"), "http://a.example:8080/below/fdsnws/event/1/query");
  EXPECT_EQ(addressOf("https://a.example/fdsnws/event/1/queryauth#x"), "https://a.example/fdsnws/event/1/queryauth");
  EXPECT_EQ(addressOf("https://a.example?minmagnitude=4"), QString(whole) + "?minmagnitude=4");
}

TEST(EventServiceAddress, isRefusedInALineThatHidesIt) {
  for (const char* text : {"", "a.example", "ftp://a.example", "file:///etc/passwd", "https://", "http:///query",
                           "https://me:secret@[bad/", "javascript:1"})
    EXPECT_EQ(addressOf(text), "expected the address of an event service as https://host") << text;
}

TEST(EventServiceAddress, isShownWithoutUserPasswordAndParameters) {
  EXPECT_EQ(shownAddress(QUrl("https://me:secret@a.example:81/query?token=t#f")), "https://a.example:81/query");
}

TEST(EventServiceQuery, saysTimesInUtcAndAsksForText) {
  const QUrl service("https://a.example/query");
  EXPECT_EQ(queryAddress(service, {clockAt(3), clockAt(4).toOffsetFromUtc(3600), {}}).toString(),
            "https://a.example/query?starttime=2020-09-13T03:05:07&endtime=2020-09-13T04:05:07&format=text");
  EXPECT_EQ(queryAddress(service, {clockAt(3), clockAt(4), clockAt(5)}).toString(),
            "https://a.example/query?starttime=2020-09-13T03:05:07&endtime=2020-09-13T04:05:07&format=text"
            "&updatedafter=2020-09-13T05:05:07");
}

TEST(EventServiceQuery, leavesTheParametersOfTheAddress) {
  const QUrl service("https://a.example/query?start=2000-01-01&endtime=2001-01-01&format=xml&minmagnitude=4");
  EXPECT_EQ(queryAddress(service, {clockAt(3), clockAt(4), {}}), service);
  EXPECT_TRUE(hasOwnStart(service));
  EXPECT_TRUE(hasOwnStart(QUrl("https://a.example/query?starttime=2000-01-01")));
  EXPECT_FALSE(hasOwnStart(QUrl("https://a.example/query?endtime=2000-01-01")));
}
