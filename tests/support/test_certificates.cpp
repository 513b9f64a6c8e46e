/*
 * Makes a small certificate chain by running openssl three times in a temporary folder. The
 * constructor runs the steps in order, each using files the earlier ones left there, and keeps the
 * first failure in errore_. The two accessors each hold one object, built on first use and kept
 * until the program ends.
 */
#include "support/test_certificates.h"

#include <QProcess>

namespace orvella::test {
namespace {

const char* const openssl = "/usr/bin/openssl";

// Runs openssl in `cartella`; the cause when it fails.
QString esegui(const QString& cartella, const QStringList& argomenti) {
    QProcess programma;
    programma.setWorkingDirectory(cartella);
    // With an empty standard input, openssl cannot sit waiting for an answer from the terminal.
    programma.setStandardInputFile(QProcess::nullDevice());
    programma.start(QString::fromLatin1(openssl), argomenti);
    if (!programma.waitForFinished(60000) || programma.exitStatus() != QProcess::NormalExit ||
        programma.exitCode() != 0) {
        // The fixed prefix keeps this text non-empty even when openssl printed nothing, since an
        // empty string means success to the caller.
        return QStringLiteral("openssl %1: %2")
            .arg(argomenti.value(0), QString::fromLocal8Bit(programma.readAllStandardError()));
    }
    return {};
}

} // namespace

CertificatiProva::CertificatiProva() {
    const QString cartella = dir_.path();
    // -nodes leaves the key unencrypted, so no passphrase is asked for.
    const QStringList chiaveEc = {"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes"};
    // The last step needs copy_extensions: without it the signed certificate would lose the
    // request's subjectAltName, and with it the address 127.0.0.1.
    const QList<QStringList> passi = {
        QStringList{"req", "-x509"} + chiaveEc +
            QStringList{"-keyout", "ca.key", "-out", "ca.pem", "-days", "30", "-subj",
                        "/CN=Autorita di prova", "-addext", "basicConstraints=critical,CA:TRUE",
                        "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
        QStringList{"req"} + chiaveEc +
            QStringList{"-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1",
                        "-addext", "subjectAltName=IP:127.0.0.1", "-addext",
                        "extendedKeyUsage=serverAuth"},
        QStringList{"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                    "-CAcreateserial", "-days", "30", "-copy_extensions", "copyall", "-out",
                    "server.pem"},
    };
    for (const QStringList& passo : passi) {
        errore_ = esegui(cartella, passo);
        if (!errore_.isEmpty()) {
            return;
        }
    }
}

const CertificatiProva& CertificatiProva::prova() {
    static const CertificatiProva certificati;
    return certificati;
}

// Same names as in prova but separately generated keys, so only the signature tells the two
// authorities apart.
const CertificatiProva& CertificatiProva::estranei() {
    static const CertificatiProva certificati;
    return certificati;
}

} // namespace orvella::test
