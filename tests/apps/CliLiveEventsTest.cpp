#include "tests/apps/SeedLinkFixture.h"
#include "tests/seismic/MiniSeedBytes.h"

#include <QDir>
#include <QImage>

namespace xov::cli {
namespace {

using test::MiniSeedBytes;

constexpr QRgb kOrange = qRgb(255, 128, 0);
constexpr QRgb kHalfOrange = qRgb(255, 191, 128); // half of it over white

/// A server of the first minute of 2012-05-12, and events in its tenth and twentieth second.
class CliLiveEvents : public SeedLinkTest {
protected:
  void SetUp() override {
    QByteArray bytes;
    for (int second = 0; second < 60; second += 2)
      bytes += MiniSeedBytes().time(2012, 133, 0, 0, second, 0).integers(std::vector<std::int32_t>(80, 7)).bytes();
    writeFile("day.mseed", bytes);
    QDir(folder_.path()).mkdir("events");
    writeFile("events/one.csv", "time,magnitude\n2012-05-12T00:00:10Z,5.5\n");
  }

  /// A picture of what a command shows of the server's channel.
  QImage picture(const QString& command, const QString& server, const QStringList& options) {
    const Outcome outcome = xov(QStringList{command, "--seedlink", server, "XX_TEST", "--since",
                                            "2012-05-01T00:00:00", "--wait", "1", "-o", "plot.png"} +
                                options);
    EXPECT_EQ(outcome.status, 0) << qPrintable(outcome.err);
    errors_ = outcome.err;
    return QImage(at("plot.png"));
  }
  static bool hasColor(const QImage& picture, QRgb color) {
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb pixel = picture.pixel(x, y);
        if (std::abs(qRed(pixel) - qRed(color)) <= 2 && std::abs(qGreen(pixel) - qGreen(color)) <= 2 &&
            std::abs(qBlue(pixel) - qBlue(color)) <= 2)
          return true;
      }
    }
    return false;
  }
  QString usageError(const QStringList& options) {
    const Outcome outcome = xov(QStringList{"monitor"} + options);
    EXPECT_EQ(outcome.status, 2);
    return outcome.err;
  }

  QString errors_;
};

TEST_F(CliLiveEvents, monitorMarksThoseOfAWatchedFolder) {
  const QString server = serve({"--all-at-once"});
  EXPECT_FALSE(hasColor(picture("monitor", server, {"--span", "60"}), kHalfOrange));
  EXPECT_TRUE(hasColor(picture("monitor", server, {"--span", "60", "--events", "events"}), kHalfOrange));
}

TEST_F(CliLiveEvents, drumMarksThoseOfAWatchedFile) {
  const QString server = serve({"--all-at-once"});
  EXPECT_FALSE(hasColor(picture("drum", server, {}), kOrange));
  EXPECT_TRUE(hasColor(picture("drum", server, {"--events", "events/one.csv"}), kOrange));
}

TEST_F(CliLiveEvents, aFileThatIsNotThereIsSaidAndTheDisplayGoesOn) {
  const QString server = serve({"--all-at-once"});
  picture("monitor", server, {"--events", "nothing"});
  EXPECT_TRUE(errors_.contains("xov: nothing: there is no such file or folder\n")) << qPrintable(errors_);
}

TEST_F(CliLiveEvents, wrongServicesAreUsageErrorsThatHideThem) {
  const QStringList live = {"--seedlink", "localhost", "GE_WLF", "--event-service"};
  EXPECT_EQ(
      usageError(live + QStringList{"ftp://me:secret@host"}),
      "xov: monitor: --event-service: expected the address of an event service as https://host (see 'xov monitor "
      "--help')\n");
  EXPECT_EQ(usageError(live + QStringList{"https://me:secret@host"}),
            "xov: monitor: --event-service: found a user; expected it in the environment: XOV_EVENT_SERVICE_USER, "
            "XOV_EVENT_SERVICE_PASSWORD (see 'xov monitor --help')\n");
  EXPECT_TRUE(usageError({"day.mseed", "--event-service", "https://host"}).contains("--seedlink"));
  EXPECT_TRUE(usageError(live + QStringList{"https://host", "--every", "1"}).contains("--every"));
}

} // namespace
} // namespace xov::cli
