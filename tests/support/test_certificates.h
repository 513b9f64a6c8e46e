#pragma once
// Certificates for the tests' TLS servers, made with the openssl program
// (Debian's package openssl) once per test program: a certificate authority
// and a server certificate it signed for 127.0.0.1, the address every test
// server listens on. `estranei` is a second authority with its own server
// certificate for 127.0.0.1, which a client trusting `prova` must refuse.

#include <QString>
#include <QTemporaryDir>

namespace orvella::test {

class CertificatiProva {
public:
    static const CertificatiProva& prova();
    static const CertificatiProva& estranei();

    bool pronti() const { return errore_.isEmpty(); }
    QString errore() const { return errore_; }
    QString ca() const { return dir_.filePath("ca.pem"); }              // the authority (PEM)
    QString certificato() const { return dir_.filePath("server.pem"); } // the server's
    QString chiave() const { return dir_.filePath("server.key"); }      // its private key

private:
    CertificatiProva();
    QTemporaryDir dir_;
    QString errore_;
};

} // namespace orvella::test
