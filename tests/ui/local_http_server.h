// A one-file web server on 127.0.0.1 for the tests of the version check: every request gets
// the status and body the test set (or, with status 0, no answer at all), and the requests
// are counted. Nothing leaves the machine.
#pragma once

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace tervana::testing {

class LocalHttpServer : public QTcpServer {
public:
    LocalHttpServer() {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) {
                connect(s, &QTcpSocket::readyRead, s, [this, s] { answer(s); });
                connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            }
        });
    }

    void respond(int status, const QByteArray& body) {
        status_ = status;
        body_ = body;
    }
    // The answer's head at once, then its body one byte every `milliseconds`.
    void trickle(const QByteArray& body, int milliseconds) {
        respond(200, body);
        trickleMs_ = milliseconds;
    }
    QString url(const char* path = "/wersja.txt") const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(QLatin1String(path));
    }
    int requests() const { return requests_; }

private:
    void answer(QTcpSocket* s) {
        request_[s] += s->readAll();
        if (!request_[s].contains("\r\n\r\n"))
            return;
        request_.remove(s);
        ++requests_;
        if (status_ == 0)
            return;
        s->write("HTTP/1.1 " + QByteArray::number(status_) + (status_ == 200 ? " OK" : " Error") +
                 "\r\nContent-Type: text/plain\r\n" + "Content-Length: " +
                 QByteArray::number(body_.size()) + "\r\nConnection: close\r\n\r\n");
        if (trickleMs_ > 0) {
            auto* timer = new QTimer(s);
            connect(timer, &QTimer::timeout, s, [s, timer, body = body_, sent = 0]() mutable {
                s->write(body.mid(sent++, 1));
                if (sent == body.size()) {
                    timer->stop();
                    s->disconnectFromHost();
                }
            });
            timer->start(trickleMs_);
            return;
        }
        s->write(body_);
        s->disconnectFromHost();
    }

    int status_ = 200;
    QByteArray body_;
    int trickleMs_ = 0;
    int requests_ = 0;
    QHash<QTcpSocket*, QByteArray> request_;
};

}  // namespace tervana::testing
