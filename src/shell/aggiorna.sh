#!/bin/sh
# aggiorna.sh: puts in place the update that the till has downloaded and
# checked (orvella.zip, in the installation folder beside this script). The
# till writes this file anew before each update, starts it on its own and
# ends:
#
#   sh aggiorna.sh PID INSTALLAZIONE AVVIO IMPRONTA
#
#   PID           the till's process id: the script waits until it has ended
#   INSTALLAZIONE the installation folder (.../orvella), absolute
#   AVVIO         the folder the till was started in, where it starts again
#   IMPRONTA      the SHA-256 of orvella.zip as the till checked it (hex)
#
# The program files live in a folder of their own, programma.<n>, reached
# through the symbolic link `programma`; orvella and chiusura.exe in the
# installation folder are links into it (programma/orvella, ...). The script
#   1. waits for the till's process to end; it runs with no terminal, so
#      there is no key to press: this wait is the pause before unpacking and
#      after it. A till still running after 30 seconds is ended by its id;
#   2. unpacks the archive, when its fingerprint is the one the till checked,
#      into a fresh folder beside the set in use, and checks what came out:
#      files and folders only, the two programs there and executable;
#   3. puts the new set in use in one step, a new link renamed over
#      `programma`: stopped at any moment, the installation holds the old set
#      or the new one, whole, and a new run completes the update;
#   4. keeps the set that was in use, reached through programma.precedente,
#      for a roll-back by hand, and removes older sets and whatever a stopped
#      run left behind;
#   5. starts the till again from AVVIO.
# A step that fails leaves the set in use as it is and starts the till again.
# What happens is written to aggiorna.log.

set -u
PATH=/usr/local/bin:/usr/bin:/bin
export PATH
umask 077

if [ $# -ne 4 ]; then
    echo "uso: aggiorna.sh PID INSTALLAZIONE AVVIO IMPRONTA" >&2
    exit 2
fi
pid=$1
cartella=$2
avvio=$3
impronta=$4
case $pid in
'' | *[!0-9]* | 0* | 1)
    echo "aggiorna.sh: PID non valido: $pid" >&2
    exit 2
    ;;
esac
case $impronta in
*[!0-9a-f]*)
    echo "aggiorna.sh: impronta non valida" >&2
    exit 2
    ;;
esac
if [ ${#impronta} -ne 64 ]; then
    echo "aggiorna.sh: impronta non valida" >&2
    exit 2
fi
cd "$cartella" || exit 1
exec >>aggiorna.log 2>&1

scrivi() {
    printf '%s %s\n' "$(date '+%d/%m/%Y %H.%M.%S')" "$*"
}

# Whether the till's process is there; one that has ended, whose exit status
# its parent has not taken yet, is not.
vivo() {
    kill -0 "$pid" 2>/dev/null || return 1
    stato=$(sed -n 's/^.*) \(.\).*$/\1/p' "/proc/$pid/stat" 2>/dev/null)
    [ "$stato" != Z ]
}

# Waits up to $1 tenths of a second for the till's process to end.
attendi() {
    n=0
    while vivo; do
        [ "$n" -lt "$1" ] || return 1
        sleep 0.1
        n=$((n + 1))
    done
}

# The name of what the link $1 points at; nothing when it is no link.
bersaglio() {
    b=$(readlink -- "$1" 2>/dev/null) && basename -- "$b"
}

# Points the link $1 at $2 in one step: a new link renamed over the old one.
collega() {
    ln -s -- "$2" "programma.collega.$$" && mv -T -f -- "programma.collega.$$" "$1"
}

# Removes every programma.* but the set in use and the previous one.
pulisci() {
    uso=$(bersaglio programma) || uso=
    prima=$(bersaglio programma.precedente) || prima=
    for voce in programma.*; do
        [ -e "$voce" ] || [ -L "$voce" ] || continue
        case $voce in
        programma.precedente | "$uso" | "$prima") continue ;;
        esac
        rm -rf -- "$voce"
    done
}

# Starts the till from the folder it was started in, in a session of its own.
riavvia() {
    (cd "$avvio" && exec setsid "$cartella/orvella" </dev/null >/dev/null 2>&1) &
}

fallito() {
    scrivi "$1: aggiornamento non eseguito, resta il programma in uso."
    pulisci
    riavvia
    exit 1
}

scrivi "ATTENDERE LA CHIUSURA DI ORVELLA..."
if ! attendi 300; then
    scrivi "ORVELLA non si è chiuso: viene terminato."
    kill -TERM "$pid" 2>/dev/null
    if ! attendi 100; then
        scrivi "ORVELLA non si chiude: aggiornamento non eseguito."
        exit 1
    fi
fi

insieme=programma.$(printf '%.16s' "$impronta")
pulisci
if [ "$(bersaglio programma)" != "$insieme" ]; then
    letta=$(sha256sum <orvella.zip) || fallito "orvella.zip non si legge"
    [ "${letta%% *}" = "$impronta" ] || fallito "orvella.zip non è l'archivio verificato"
    nuovo=programma.nuovo.$$
    mkdir -- "$nuovo" || fallito "impossibile creare $nuovo"
    (ulimit -f 1048576 && exec unzip -qq -o orvella.zip -d "$nuovo") ||
        fallito "estrazione di orvella.zip non riuscita"
    [ -z "$(find "$nuovo" ! -type f ! -type d)" ] ||
        fallito "orvella.zip contiene collegamenti o file speciali"
    for programma in orvella chiusura.exe; do
        if [ ! -f "$nuovo/$programma" ] || [ ! -x "$nuovo/$programma" ]; then
            fallito "in orvella.zip manca il programma $programma"
        fi
    done
    find "$nuovo" -exec sync -- {} + || fallito "impossibile scrivere $nuovo"
    rm -rf -- "$insieme"
    mv -T -- "$nuovo" "$insieme" || fallito "impossibile preparare $insieme"
    uso=$(bersaglio programma) || uso=
    if [ -n "$uso" ]; then
        collega programma.precedente "$uso" || fallito "impossibile conservare $uso"
    fi
    collega programma "$insieme" || fallito "impossibile mettere in uso $insieme"
fi
for programma in orvella chiusura.exe; do
    if [ "$(readlink -- "$programma" 2>/dev/null)" != "programma/$programma" ]; then
        collega "$programma" "programma/$programma" ||
            fallito "impossibile collegare $programma"
    fi
done
sync -- .
pulisci
scrivi "programma aggiornato."
riavvia
