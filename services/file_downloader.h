#pragma once
// One web resource fetched into memory (the maker's version file, the status
// text). The download starts in the constructor; downloaded() is emitted
// exactly once when it has ended, successfully or not, always after the
// constructor has returned.
//
// What arrives is untrusted: only https addresses are fetched (plain http
// only to this machine), redirects are never followed, the reply must be an
// HTTP success status without a network error, and bodies above kMaxBytes are
// dropped. On any failure downloadedData() is empty. Callers treat the bytes
// as plain text: never render them as rich text, run them, or turn them into
// paths or commands without checking.

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtNetwork/QNetworkAccessManager>

class QNetworkReply;

class FileDownloader : public QObject {
  Q_OBJECT

 public:
  // Largest body accepted; the version file and the status text are a few
  // kilobytes.
  static constexpr qint64 kMaxBytes = 1 << 20;
  // A download that sends nothing for this long is given up.
  static constexpr int kTransferTimeoutMs = 30000;

  FileDownloader(QUrl url, QObject *parent);
  ~FileDownloader() override;

  // The body of a successful download; empty before downloaded() and after a
  // failure.
  QByteArray downloadedData() const;

  // Whether url may be fetched at all: https to any host, http only to a
  // loopback address.
  static bool isPermittedUrl(const QUrl &url);

 signals:
  void downloaded();

 private slots:
  void fileDownloaded(QNetworkReply *reply);

 private:
  void watchSize(QNetworkReply *reply);
  void finish(const QByteArray &body);

  QNetworkAccessManager networkManager;
  QByteArray downloadedBytes;
  bool m_bTooLarge = false;
  bool m_bFinished = false;
};
