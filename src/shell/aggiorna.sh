#!/bin/sh
# aggiorna.sh: puts in place the update that the till has downloaded and
# checked (orvella.zip, in the installation folder beside this script). The
# till writes this file anew before each update, starts it on its own and
# ends:
#
#   sh aggiorna.sh PID INSTALLAZIONE AVVIO IMPRONTA VERSIONE IN_USO ATTESA
#
#   PID           the till's process id: the script waits until it has ended
#   INSTALLAZIONE the installation folder (.../orvella), absolute
#   AVVIO         the folder the till was started in, where it starts again
#   IMPRONTA      the SHA-256 of orvella.zip as the till checked it (hex)
#   VERSIONE      the version of the release in orvella.zip
#   IN_USO        the version the till ran
#   ATTESA        how long the new till must stay up, in tenths of a second
#
# The program files live in a folder of their own, programma.<n>, reached
# through the symbolic link `programma`; orvella and chiusura.exe in the
# installation folder are links into it (programma/orvella, ...). The script
#   1. waits for the till's process to end; it runs with no terminal, so
#      there is no key to press: this wait is the pause before unpacking and
#      after it. A till still running after 30 seconds is ended by its id;
#   2. copies the archive into a file of its own, and when the copy's
#      fingerprint is the one the till checked, unpacks the copy into a fresh
#      folder beside the set in use, sets the modes of what came out (folders
#      and programs 0700, other files 0600) and checks it: files and folders
#      only, the two programs there and executable;
#   3. puts the new set in use in one step, a new link renamed over
#      `programma`, keeping the set that was in use as programma.precedente;
#   4. starts the till from AVVIO and watches it by its process id: a till
#      that ends before ATTESA is over did not start. Then the set it
#      replaced is put back in one step and started, aggiorna.avviso tells
#      the till to say so to the operator at its next start, and the update
#      counts as not done;
#   5. removes the downloaded files, the sets older than the previous one and
#      whatever a stopped run left behind.
# Stopped at any moment, the installation holds the old set or the new one,
# whole, and a new run completes the update or puts the old set back. A step
# that fails before the switch leaves the set in use as it is and starts the
# till again. What happens, with the versions and the sets, is written to
# aggiorna.log.

set -u
PATH=/usr/local/bin:/usr/bin:/bin
export PATH
umask 077

if [ $# -ne 7 ]; then
    echo "uso: aggiorna.sh PID INSTALLAZIONE AVVIO IMPRONTA VERSIONE IN_USO ATTESA" >&2
    exit 2
fi
pid=$1
cartella=$2
avvio=$3
impronta=$4
versione=$5
in_uso=$6
attesa=$7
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
for v in "$versione" "$in_uso"; do
    case $v in
    '' | *[!0-9.]*)
        echo "aggiorna.sh: versione non valida" >&2
        exit 2
        ;;
    esac
    if [ ${#v} -gt 48 ]; then
        echo "aggiorna.sh: versione non valida" >&2
        exit 2
    fi
done
case $attesa in
'' | *[!0-9]* | 0*)
    echo "aggiorna.sh: ATTESA non valida" >&2
    exit 2
    ;;
esac
if [ ${#attesa} -gt 4 ] || [ "$attesa" -gt 3000 ]; then
    echo "aggiorna.sh: ATTESA non valida" >&2
    exit 2
fi
cd "$cartella" || exit 1
exec >>aggiorna.log 2>&1

scrivi() {
    printf '%s %s\n' "$(date '+%d/%m/%Y %H.%M.%S')" "$*"
}

# Whether the process $1 is there; one that has ended, whose exit status its
# parent has not taken yet, is not.
vivo() {
    kill -0 "$1" 2>/dev/null || return 1
    stato=$(sed -n 's/^.*) \(.\).*$/\1/p' "/proc/$1/stat" 2>/dev/null)
    [ "$stato" != Z ]
}

# Waits up to $1 tenths of a second for the till's process to end.
attendi() {
    n=0
    while vivo "$pid"; do
        [ "$n" -lt "$1" ] || return 1
        sleep 0.1
        n=$((n + 1))
    done
}

# Whether the process $1 is still there after $2 tenths of a second.
resta() {
    n=0
    while [ "$n" -lt "$2" ]; do
        vivo "$1" || return 1
        sleep 0.1
        n=$((n + 1))
    done
    vivo "$1"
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

# The downloaded files, once the update is done or undone.
rimuoviScaricati() {
    rm -f -- orvella.zip orvella.zip.rilascio orvella.zip.sig
}

# Starts the till from the folder it was started in, in a session of its own;
# its process id is left in $avviato.
avvia() {
    (cd "$avvio" && exec setsid -w "$cartella/orvella" </dev/null >/dev/null 2>&1) &
    avviato=$!
}

fallito() {
    scrivi "$1: aggiornamento non eseguito, resta il programma in uso."
    pulisci
    avvia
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
uso=$(bersaglio programma) || uso=
if [ "$uso" = "$insieme" ]; then
    scrivi "la versione $versione ($insieme) è già in uso: si controlla che si avvii."
else
    scrivi "in uso la versione $in_uso (${uso:-nessun insieme}); si installa la versione $versione ($insieme)."
    # The archive is read once, into a file made here; what is checked and
    # unpacked is that copy, whatever happens to orvella.zip meanwhile.
    copia=$(mktemp programma.copia.XXXXXX) || fallito "impossibile copiare orvella.zip"
    cat orvella.zip >"$copia" || fallito "orvella.zip non si legge"
    letta=$(sha256sum <"$copia") || fallito "orvella.zip non si legge"
    [ "${letta%% *}" = "$impronta" ] || fallito "orvella.zip non è l'archivio verificato"
    nuovo=programma.nuovo.$$
    mkdir -- "$nuovo" || fallito "impossibile creare $nuovo"
    # -UU: every name is the one the till checked, never the other name an
    # entry may carry in a Unicode Path field.
    (ulimit -f 1048576 && exec unzip -qq -o -UU "$copia" -d "$nuovo") ||
        fallito "estrazione di orvella.zip non riuscita"
    rm -f -- "$copia"
    [ -z "$(find "$nuovo" ! -type f ! -type d)" ] ||
        fallito "orvella.zip contiene collegamenti o file speciali"
    find "$nuovo" -type d -exec chmod 0700 {} + &&
        find "$nuovo" -type f -perm -u=x -exec chmod 0700 {} + &&
        find "$nuovo" -type f ! -perm -u=x -exec chmod 0600 {} + ||
        fallito "impossibile impostare i permessi di $nuovo"
    for programma in orvella chiusura.exe; do
        if [ ! -f "$nuovo/$programma" ] || [ ! -x "$nuovo/$programma" ]; then
            fallito "in orvella.zip manca il programma $programma"
        fi
    done
    find "$nuovo" -exec sync -- {} + || fallito "impossibile scrivere $nuovo"
    rm -rf -- "$insieme"
    mv -T -- "$nuovo" "$insieme" || fallito "impossibile preparare $insieme"
    if [ -n "$uso" ]; then
        collega programma.precedente "$uso" || fallito "impossibile conservare $uso"
    fi
    collega programma "$insieme" || fallito "impossibile mettere in uso $insieme"
    scrivi "messa in uso la versione $versione ($insieme) al posto della $in_uso (${uso:-nessun insieme})."
fi
for programma in orvella chiusura.exe; do
    if [ "$(readlink -- "$programma" 2>/dev/null)" != "programma/$programma" ]; then
        collega "$programma" "programma/$programma" ||
            fallito "impossibile collegare $programma"
    fi
done
sync -- .

avvia
if resta "$avviato" "$attesa"; then
    rimuoviScaricati
    pulisci
    scrivi "programma aggiornato: in uso la versione $versione ($insieme)."
    exit 0
fi

# The new till ended at once: the set it replaced goes back in one step.
prima=$(bersaglio programma.precedente) || prima=
if [ -z "$prima" ] || [ "$prima" = "$insieme" ] || [ ! -d "$prima" ]; then
    scrivi "la versione $versione ($insieme) non resta avviata e non c'è un programma precedente da rimettere in uso."
    exit 1
fi
collega programma "$prima" || {
    scrivi "la versione $versione ($insieme) non resta avviata e non si riesce a rimettere in uso $prima."
    exit 1
}
printf '%s %s\n' "$versione" "$in_uso" >"programma.avviso.$$" &&
    mv -f -- "programma.avviso.$$" aggiorna.avviso
sync -- .
scrivi "la versione $versione ($insieme) non resta avviata: rimessa in uso la versione $in_uso ($prima); aggiornamento non eseguito."
avvia
rimuoviScaricati
pulisci
exit 1
