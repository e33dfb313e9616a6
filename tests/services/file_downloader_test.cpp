#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>

#include <memory>

#include "services/download_endpoints.h"
#include "services/file_downloader.h"

namespace {

// A one-answer HTTP server on the loopback interface. Every request gets the
// same canned response; the connection is closed after it.
class LoopbackServer : public QObject {
 public:
  explicit LoopbackServer(QByteArray response) : m_response(std::move(response)) {
    QObject::connect(&m_server, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          m_request += socket->readAll();
          if (!m_request.contains("\r\n\r\n") || socket->property("answered").toBool()) return;
          socket->setProperty("answered", true);
          ++requests;
          socket->write(m_response);
          socket->disconnectFromHost();
        });
      }
    });
    listening = m_server.listen(QHostAddress::LocalHost, 0);
  }
  QUrl url(const QString &path = "/version.ini") const {
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
  }
  int requests = 0;
  bool listening = false;

 private:
  QTcpServer m_server;
  QByteArray m_response;
  QByteArray m_request;
};

QByteArray httpResponse(const QByteArray &statusLine, const QByteArray &body, const QByteArray &extraHeaders = {}) {
  return statusLine + "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
         "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + body;
}

struct Outcome {
  QByteArray data;
  int emissions = 0;
};

// Runs one download and waits for it, then a little longer to catch a second
// downloaded() signal.
Outcome download(const QUrl &url) {
  QObject parent;
  auto *downloader = new FileDownloader(url, &parent);
  Outcome outcome;
  QEventLoop loop;
  QObject::connect(downloader, &FileDownloader::downloaded, &loop, [&] {
    ++outcome.emissions;
    outcome.data = downloader->downloadedData();
    loop.quit();
  });
  QTimer::singleShot(20000, &loop, &QEventLoop::quit);
  loop.exec();
  QElapsedTimer settle;
  settle.start();
  while (settle.elapsed() < 100) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return outcome;
}

class Downloads : public ::testing::Test {
 protected:
  void SetUp() override { QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy)); }
};

TEST_F(Downloads, SuccessGivesTheBody) {
  LoopbackServer server(httpResponse("HTTP/1.1 200 OK", "[Lumivane]\nVersion=10.31\n"));
  ASSERT_TRUE(server.listening);
  const Outcome outcome = download(server.url());
  EXPECT_EQ(outcome.emissions, 1);
  EXPECT_EQ(outcome.data, QByteArray("[Lumivane]\nVersion=10.31\n"));
  EXPECT_EQ(server.requests, 1);
}

TEST_F(Downloads, BodyOfExactlyTheLimitIsKept) {
  const QByteArray body(int(FileDownloader::kMaxBytes), 'a');
  LoopbackServer server(httpResponse("HTTP/1.1 200 OK", body));
  ASSERT_TRUE(server.listening);
  const Outcome outcome = download(server.url());
  EXPECT_EQ(outcome.emissions, 1);
  EXPECT_EQ(outcome.data.size(), body.size());
}

const char kGarbageBytes[] = "\x00\x01\x02 not http at all\r\n\r\n";
const QByteArray kGarbage(kGarbageBytes, sizeof(kGarbageBytes) - 1);

struct FailureCase {
  const char *name;
  QByteArray response;
  bool redirect = false;
};

TEST_F(Downloads, FailuresGiveAnEmptyResultAndOneSignal) {
  const QByteArray oversize(int(FileDownloader::kMaxBytes) + 1, 'x');
  // An oversize body sent without a length, in chunks, is stopped while it arrives.
  QByteArray chunked = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nTransfer-Encoding: chunked\r\n\r\n";
  for (int i = 0; i < 20; ++i) chunked += "10000\r\n" + QByteArray(0x10000, 'y') + "\r\n";
  chunked += "0\r\n\r\n";

  const FailureCase cases[] = {
      {"not found with an error page", httpResponse("HTTP/1.1 404 Not Found", "<html>error page</html>")},
      {"server error", httpResponse("HTTP/1.1 500 Internal Server Error", "oops")},
      {"redirect", httpResponse("HTTP/1.1 301 Moved Permanently", "moved",
                                "Location: /elsewhere.ini\r\n"),
       true},
      {"oversize body with its length", httpResponse("HTTP/1.1 200 OK", oversize)},
      {"oversize body in chunks", chunked},
      {"empty reply", QByteArray()},
      {"garbage instead of HTTP", kGarbage},
  };
  for (const FailureCase &c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(c.response);
    ASSERT_TRUE(server.listening);
    const Outcome outcome = download(server.url());
    EXPECT_EQ(outcome.emissions, 1);
    EXPECT_TRUE(outcome.data.isEmpty());
    // Qt may resend a request whose connection broke, but it never follows a
    // redirect: the server is asked exactly once then.
    EXPECT_GE(server.requests, 1);
    if (c.redirect) {
      EXPECT_EQ(server.requests, 1);
    }
  }
}

TEST_F(Downloads, RefusedConnectionGivesAnEmptyResult) {
  QUrl url;
  {
    LoopbackServer closed("");
    ASSERT_TRUE(closed.listening);
    url = closed.url();
  }  // nobody listens on that port any more
  const Outcome outcome = download(url);
  EXPECT_EQ(outcome.emissions, 1);
  EXPECT_TRUE(outcome.data.isEmpty());
}

TEST_F(Downloads, AddressesOtherThanHttpsAreRefusedWithoutConnecting) {
  QTemporaryDir dir;
  QFile local(dir.path() + "/secret.txt");
  ASSERT_TRUE(local.open(QIODevice::WriteOnly));
  local.write("local file");
  local.close();

  const QUrl refused[] = {QUrl::fromLocalFile(local.fileName()), QUrl("ftp://127.0.0.1/version.ini"),
                          QUrl("data:text/plain,hello"), QUrl("qrc:/version.ini"), QUrl()};
  for (const QUrl &url : refused) {
    SCOPED_TRACE(url.toString().toStdString());
    const Outcome outcome = download(url);
    EXPECT_EQ(outcome.emissions, 1);
    EXPECT_TRUE(outcome.data.isEmpty());
  }

  struct PolicyCase {
    const char *url;
    bool permitted;
  };
  const PolicyCase policy[] = {
      {"https://updates.example.org/version.ini", true}, {"HTTPS://updates.example.org/x", true},
      {"http://updates.example.org/version.ini", false}, {"http://127.0.0.1:8080/v.ini", true},
      {"http://[::1]/v.ini", true},                     {"http://localhost/v.ini", true},
      {"http://127.0.0.1.example.org/v.ini", false},    {"file:///etc/passwd", false},
      {"https:///nohost", false},                       {"", false},
  };
  for (const PolicyCase &c : policy) EXPECT_EQ(FileDownloader::isPermittedUrl(QUrl(c.url)), c.permitted) << c.url;
}

TEST(DownloadEndpoints, OnlyHttpsAddressesAreTaken) {
  QTemporaryDir dir;
  const QString ini = dir.path() + "/endpoints.ini";
  EXPECT_TRUE(Helper::LoadDownloadEndpoints(ini).versionInfo.isEmpty());  // no file

  struct Case {
    const char *value;
    const char *expected;
  };
  const Case cases[] = {
      {"https://updates.example.org/lumivane/version", "https://updates.example.org/lumivane/version"},
      {"  https://updates.example.org/stat/  ", "https://updates.example.org/stat/"},
      {"http://updates.example.org/version", ""},
      {"https://user:password@updates.example.org/version", ""},
      {"file:///tmp/version", ""},
      {"not an address", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("VersionInfo=\"") + c.value + "\"\nStatusText=\"" + c.value + "\"\n");
    f.close();
    const Helper::DownloadEndpoints endpoints = Helper::LoadDownloadEndpoints(ini);
    EXPECT_EQ(endpoints.versionInfo, QString(c.expected));
    EXPECT_EQ(endpoints.statusText, QString(c.expected));
  }
  EXPECT_TRUE(Helper::DownloadEndpointsFile().endsWith("/settings/endpoints.ini"));
}

}  // namespace
