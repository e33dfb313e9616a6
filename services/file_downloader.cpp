#include "services/file_downloader.h"

#include <QtCore/QMetaObject>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

FileDownloader::FileDownloader(QUrl url, QObject *parent) : QObject(parent) {
  connect(&networkManager, &QNetworkAccessManager::finished, this, &FileDownloader::fileDownloaded);
  networkManager.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);

  if (!isPermittedUrl(url)) {
    // Announce the failure from the event loop, so that a caller connecting
    // to downloaded() after construction still hears it.
    QMetaObject::invokeMethod(this, [this] { finish(QByteArray()); }, Qt::QueuedConnection);
    return;
  }

  QNetworkRequest request(url);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setTransferTimeout(kTransferTimeoutMs);
  QNetworkReply *reply = networkManager.get(request);
  watchSize(reply);
}

FileDownloader::~FileDownloader() = default;

QByteArray FileDownloader::downloadedData() const { return downloadedBytes; }

bool FileDownloader::isPermittedUrl(const QUrl &url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  const QString host = url.host().toLower();
  if (host == QLatin1String("localhost")) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

void FileDownloader::watchSize(QNetworkReply *reply) {
  // Stop as soon as the announced or the received size passes the limit, so
  // an oversize body is never held in memory.
  auto tooLarge = [reply] {
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > kMaxBytes) return true;
    return reply->bytesAvailable() > kMaxBytes;
  };
  auto check = [this, reply, tooLarge] {
    if (reply->isRunning() && tooLarge()) {
      m_bTooLarge = true;
      reply->abort();
    }
  };
  connect(reply, &QNetworkReply::metaDataChanged, this, check);
  connect(reply, &QIODevice::readyRead, this, check);
}

void FileDownloader::fileDownloaded(QNetworkReply *reply) {
  reply->deleteLater();
  if (m_bFinished) return;

  QByteArray body;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const bool ok = reply->error() == QNetworkReply::NoError && status >= 200 && status < 300 &&
                  !m_bTooLarge;
  if (ok) {
    body = reply->read(kMaxBytes + 1);
    if (body.size() > kMaxBytes) body.clear();
  }
  finish(body);
}

void FileDownloader::finish(const QByteArray &body) {
  if (m_bFinished) return;
  m_bFinished = true;
  downloadedBytes = body;
  emit downloaded();
}
