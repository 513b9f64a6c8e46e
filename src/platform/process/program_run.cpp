#include "platform/process/program_run.h"

#include "platform/process/processes.h"
#include "platform/system/log.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace orvella::process {

Esecuzione::Esecuzione(QObject* parent) : QObject(parent) {}

Esecuzione::~Esecuzione() {
    if (!processo_) {
        return;
    }
    // Leave a running program to finish: hand the process object to the
    // application, which drops it once the program has ended.
    disconnect(processo_, nullptr, this, nullptr);
    processo_->setParent(QCoreApplication::instance());
    connect(processo_, &QProcess::finished, processo_, &QObject::deleteLater);
}

bool Esecuzione::inCorso() const {
    return processo_ != nullptr;
}

bool Esecuzione::avvia(const QString& programma, const QStringList& argomenti,
                       const QString& cartella) {
    errore_.clear();
    if (processo_) {
        errore_ = QStringLiteral("%1 è già in esecuzione").arg(nome_);
        return false;
    }
    if (!avviabile(programma, cartella, &errore_)) {
        return false;
    }
    nome_ = QFileInfo(programma).fileName();
    processo_ = new QProcess(this);
    processo_->setProgram(QFileInfo(programma).absoluteFilePath());
    processo_->setArguments(argomenti);
    processo_->setWorkingDirectory(cartella);
    processo_->setStandardInputFile(QProcess::nullDevice());
    processo_->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(processo_, &QProcess::finished, this, &Esecuzione::fine);
    processo_->start();
    // The start itself takes only as long as the exec; its outcome is known here.
    if (!processo_->waitForStarted()) {
        system::registra(QStringLiteral("programma %1: non si avvia (%2)")
                             .arg(programma, processo_->errorString()));
        errore_ = QStringLiteral("il programma %1 non si avvia").arg(nome_);
        processo_->deleteLater();
        processo_ = nullptr;
        return false;
    }
    return true;
}

void Esecuzione::fine(int codice, QProcess::ExitStatus stato) {
    processo_->deleteLater();
    processo_ = nullptr;
    if (stato != QProcess::NormalExit) {
        emit terminato(false, -1, QStringLiteral("%1 è stato interrotto").arg(nome_));
    } else if (codice != 0) {
        emit terminato(false, codice,
                       QStringLiteral("%1 è terminato con il codice %2").arg(nome_).arg(codice));
    } else {
        emit terminato(true, 0, QStringLiteral("%1 è terminato correttamente").arg(nome_));
    }
}

} // namespace orvella::process
