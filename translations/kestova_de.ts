<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Server list of %1, RDAP bootstrap of %2</source>
        <extracomment>The dates of the routing data in use; %1 the server list&apos;s, %2 the RDAP bootstrap&apos;s.</extracomment>
        <translation>Serverliste vom %1, RDAP-Bootstrap vom %2</translation>
    </message>
    <message>
        <source>unknown date</source>
        <translation>unbekanntes Datum</translation>
    </message>
</context>
<context>
    <name>AboutDialogClass</name>
    <message>
        <source>About Kestova Pro</source>
        <translation>Über Kestova Pro</translation>
    </message>
    <message>
        <source>Kestova Pro</source>
        <translation>Kestova Pro</translation>
    </message>
    <message>
        <source>Version 2.0 build 317</source>
        <translation>Version 2.0 Build 317</translation>
    </message>
    <message>
        <source>Copyright © BRONSK. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Copyright © BRONSK. Freie Software unter der GNU General Public License, Version 3 oder später.</translation>
    </message>
</context>
<context>
    <name>AnswerExport</name>
    <message>
        <source>Web pages (*.html *.htm);;Text files (*.txt);;All Files (*)</source>
        <translation>Webseiten (*.html *.htm);;Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save WhoIs Result As</source>
        <translation>WHOIS-Ergebnis speichern unter</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save raw WhoIs Result As</source>
        <translation>Rohes WHOIS-Ergebnis speichern unter</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All Files (*)</source>
        <translation>Webseiten (*.html *.htm);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save Synopsis As</source>
        <translation>Übersicht speichern unter</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>The file %1 could not be saved:
%2</source>
        <translation>Die Datei %1 konnte nicht gespeichert werden:
%2</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <extracomment>%1 a file path, %2 the largest size allowed, in MiB.</extracomment>
        <translation>%1 ist größer als %2 MiB.</translation>
    </message>
    <message>
        <source>kestova-whois: the run cannot be kept in the store; it cannot be resumed
</source>
        <translation>kestova-whois: Der Lauf kann nicht in der Datenbank gespeichert werden; er kann nicht fortgesetzt werden
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n write(s) to the store failed; those results and answers were not kept
</source>
        <translation>
            <numerusform>kestova-whois: %n Schreibvorgang in die Datenbank ist fehlgeschlagen; diese Ergebnisse und Antworten wurden nicht gespeichert
</numerusform>
            <numerusform>kestova-whois: %n Schreibvorgänge in die Datenbank sind fehlgeschlagen; diese Ergebnisse und Antworten wurden nicht gespeichert
</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every row could be written to %1.</source>
        <translation>Nicht jede Zeile konnte in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One count of the summary after a batch, e.g. &quot;3 registered&quot;; %1 the count, %2 the status name, which stays English (it is a CSV value).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>kestova-whois: 1 query: %1
</source>
        <translation>kestova-whois: 1 Abfrage: %1
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n queries: %1
</source>
        <translation>
            <numerusform>kestova-whois: %n Abfrage: %1
</numerusform>
            <numerusform>kestova-whois: %n Abfragen: %1
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchEstimate</name>
    <message>
        <source>%1 s</source>
        <extracomment>The time a batch has left: %1 seconds; below, %1 minutes and %2 seconds, %1 hours and %2 minutes.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
</context>
<context>
    <name>BatchInput</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>die Zeile ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>the line is empty once its spaces are trimmed</source>
        <translation>die Zeile ist leer oder enthält nur Leerzeichen</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>die Zeile ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the line holds control characters</source>
        <translation>die Zeile enthält Steuerzeichen</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1/%2 items, %3/s, %4 left</source>
        <extracomment>Batch progress on standard error; %1 items done, %2 all items, %3 items a second, %4 the time left.</extracomment>
        <translation>%1/%2 Einträge, %3/s, Restzeit %4</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>BatchRowFile</name>
    <message>
        <source>Cannot read %1 to go on with it: %2</source>
        <translation>%1 kann zum Fortsetzen nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is no CSV output of a batch; it is left as it is.</source>
        <translation>%1 ist keine CSV-Ausgabe eines Stapels; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is no row of a query of this input; the file is left as it is.</source>
        <extracomment>%1 a line number, %2 a file path.</extracomment>
        <translation>Zeile %1 von %2 ist keine Zeile einer Abfrage dieser Eingabe; die Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>BatchTableModel</name>
    <message>
        <source>waiting</source>
        <translation>wartet</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Name Servers</source>
        <translation>Nameserver</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
</context>
<context>
    <name>BatchWindow</name>
    <message>
        <source>Batch Lookup</source>
        <translation>Stapelabfrage</translation>
    </message>
    <message>
        <source>Domains, addresses, AS numbers or handles, one a line. Lines starting with # are skipped.</source>
        <translation>Domains, Adressen, AS-Nummern oder Handles, eine pro Zeile. Zeilen, die mit # beginnen, werden übersprungen.</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Datei laden...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>CSV exportieren...</translation>
    </message>
    <message>
        <source>Export JSON Lines...</source>
        <translation>JSON Lines exportieren...</translation>
    </message>
    <message>
        <source>Lookups at once</source>
        <translation>Gleichzeitige Abfragen</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>The pause between two queries to one server</source>
        <translation>Die Pause zwischen zwei Abfragen an denselben Server</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>Gleichzeitig:</translation>
    </message>
    <message>
        <source>Pause per server:</source>
        <translation>Pause pro Server:</translation>
    </message>
    <message>
        <source>%v/%m</source>
        <translation>%v/%m</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load File...</source>
        <translation>Datei &amp;laden...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren...</translation>
    </message>
    <message>
        <source>Export &amp;JSON Lines...</source>
        <translation>&amp;JSON Lines exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ausführen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;toppen</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Start (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut, e.g. Ctrl+Return.</extracomment>
        <translation>Starten (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>Stoppen (%1)</translation>
    </message>
    <message>
        <source>Resume (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>Fortsetzen (%1)</translation>
    </message>
    <message>
        <source>Load Queries</source>
        <translation>Abfragen laden</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv *.list);;All files (*)</source>
        <translation>Textdateien (*.txt *.csv *.list);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2</source>
        <extracomment>%1 a file path, %2 the reason (e.g. too large, or the system&apos;s error).</extracomment>
        <translation>%1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>The run cannot be kept in the store: its results show here only.</source>
        <translation>Der Lauf kann nicht in der Datenbank gespeichert werden: Seine Ergebnisse werden nur hier angezeigt.</translation>
    </message>
    <message numerus="yes">
        <source>%n write(s) to the store failed: those results are not kept.</source>
        <translation>
            <numerusform>%n Schreibvorgang in die Datenbank ist fehlgeschlagen: Diese Ergebnisse werden nicht gespeichert.</numerusform>
            <numerusform>%n Schreibvorgänge in die Datenbank sind fehlgeschlagen: Diese Ergebnisse werden nicht gespeichert.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Progress of the Batch Lookup; %1 the time left, e.g. &quot;2 min 10 s&quot;.</extracomment>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Export JSON Lines</source>
        <translation>JSON Lines exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>JSON Lines files (*.jsonl)</source>
        <translation>JSON-Lines-Dateien (*.jsonl)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 a file path, %2 the reason.</extracomment>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>Progress note of the Batch Lookup; %n lookups not yet run.</extracomment>
        <translation>
            <numerusform>%n wartet noch</numerusform>
            <numerusform>%n warten noch</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockingHttpClient</name>
    <message>
        <source>Host %1 not found</source>
        <translation>Host %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid request target</source>
        <translation>Ungültiges Anfrageziel</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Anfrage abgebrochen</translation>
    </message>
</context>
<context>
    <name>CalendarWriter</name>
    <message>
        <source>%1 expires</source>
        <extracomment>Title of a renewal in the exported calendar; %1 the domain name. Below, its description; %1 the registrar.</extracomment>
        <translation>%1 läuft ab</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <translation>Registrar: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 expires in %n day(s)</source>
        <translation>
            <numerusform>%1 läuft in %n Tag ab</numerusform>
            <numerusform>%1 läuft in %n Tagen ab</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialog</name>
    <message>
        <source>You are running version %1.%2 build %3.
No newer version of the software was found.</source>
        <translation>Sie verwenden Version %1.%2 Build %3.
Es wurde keine neuere Version der Software gefunden.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Click &quot;Upgrade&quot; if you want to download version %1 ?</source>
        <translation>Eine neuere Version von Kestova ist verfügbar.
Klicken Sie auf „Upgrade“, wenn Sie Version %1 herunterladen möchten.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>You are running version %1.%2 build %3.
The check for a newer version could not be made: %4.</source>
        <translation>Sie verwenden Version %1.%2 Build %3.
Die Suche nach einer neueren Version war nicht möglich: %4.</translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialogClass</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>Suche nach Updates....</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Looks QUERY up in the WHOIS services: a domain name, an IPv4 address, an AS number,
a registry handle, an e-mail or a web address. Without --server the responsible
server is found automatically, as &quot;Smart (Automatic)&quot; does in the window.

Exit status: 0 an answer was shown, 1 no records, an ambiguous query, or the
name is available or reserved, 2 a network failure, 3 a server refused for
now (a rate limit; try later), 4 an answer that could not be read (a malformed
RDAP answer), 64 a usage error, 74 the output could not be written. A batch
exits with 0 when every query got an answer or an availability verdict, else
with 1. A watch-list check exits with 0 when it has nothing to report, 1 when
it reports changes or near expiries, 2 when some names could not be checked and
nothing else was reported.</source>
        <translation>Sucht QUERY in den WHOIS-Diensten: Domainname, IPv4-Adresse, AS-Nummer,
Registry-Handle, E-Mail- oder Webadresse. Ohne --server wird der zuständige
Server automatisch ermittelt, wie im Fenster mit „Smart (Automatisch)“.

Exit-Status: 0 eine Antwort wurde gezeigt, 1 keine Einträge, eine mehrdeutige
Abfrage oder der Name ist frei oder reserviert, 2 ein Netzwerkfehler, 3 ein
Server lehnt vorerst ab (Ratenbegrenzung; später erneut versuchen), 4 eine
unlesbare Antwort (fehlerhafte RDAP-Antwort), 64 ein Aufruffehler, 74 die
Ausgabe war nicht schreibbar. Ein Stapel endet mit 0, wenn jede Abfrage eine
Antwort oder ein Urteil zur Verfügbarkeit erhielt, sonst mit 1. Eine Prüfung
der Beobachtungsliste endet mit 0 ohne Meldungen, mit 1 bei Änderungen oder
nahem Ablauf, mit 2, wenn Namen nicht geprüft werden konnten und sonst nichts.</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none), exactly as the window does with a named server; an IPv6 address with a port goes in brackets, as in [2001:db8::1]:43.</source>
        <translation>Diesen Server direkt fragen (Port 43, wenn keiner angegeben ist), genau wie das Fenster mit einem benannten Server; eine IPv6-Adresse mit Port steht in eckigen Klammern, wie in [2001:db8::1]:43.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>Diese Serverlistendatei statt der des Benutzers verwenden.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Network time-out for this run, %1 to %2 ms: it bounds each exchange with a server, from connecting to the last byte.</source>
        <extracomment>--help; %1 and %2 the smallest and largest time-out in milliseconds.</extracomment>
        <translation>Netzwerk-Zeitlimit für diesen Lauf, %1 bis %2 ms: Es begrenzt jeden Austausch mit einem Server, vom Verbindungsaufbau bis zum letzten Byte.</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Write the log lines as plain text to standard error.</source>
        <translation>Die Protokollzeilen als reinen Text auf die Standardfehlerausgabe schreiben.</translation>
    </message>
    <message>
        <source>Print the answers exactly as received instead of the shown chunks.</source>
        <translation>Die Antworten genau so ausgeben, wie sie empfangen wurden, statt der angezeigten Abschnitte.</translation>
    </message>
    <message>
        <source>Print the first server smart resolution would ask and the query it would send, the protocol order, and the dates of the server list and of the RDAP bootstrap in use, then exit without network traffic.</source>
        <translation>Den ersten Server, den die Smart-Auflösung fragen würde, und die Abfrage, die sie senden würde, die Protokollreihenfolge sowie das Datum der verwendeten Serverliste und des RDAP-Bootstraps ausgeben und dann ohne Netzwerkverkehr beenden.</translation>
    </message>
    <message>
        <source>Print one JSON object: query, chunks (server and lines), log (plain text), result, and the facts read from the answers.</source>
        <translation>Ein JSON-Objekt ausgeben: Abfrage, Abschnitte (Server und Zeilen), Protokoll (reiner Text), Ergebnis und die aus den Antworten gelesenen Eckdaten.</translation>
    </message>
    <message>
        <source>Print only the facts read from the answers, as &quot;key: value&quot; lines: availability, registrar, dates, name servers and contacts of a domain; range, name and owner of a network; name and owner of an AS.</source>
        <translation>Nur die aus den Antworten gelesenen Eckdaten ausgeben, als Zeilen der Form &quot;key: value&quot;: Verfügbarkeit, Registrar, Daten, Nameserver und Kontakte einer Domain; Bereich, Name und Inhaber eines Netzes; Name und Inhaber eines AS.</translation>
    </message>
    <message>
        <source>After the answers, print the synopsis of the query: each section&apos;s title on its own line, followed by its content as text.</source>
        <translation>Nach den Antworten die Übersicht der Abfrage ausgeben: den Titel jedes Abschnitts in einer eigenen Zeile, gefolgt von seinem Inhalt als Text.</translation>
    </message>
    <message>
        <source>Ask the network even when the answer cache holds an answer young enough.</source>
        <translation>Das Netzwerk fragen, auch wenn der Antwort-Cache eine ausreichend junge Antwort enthält.</translation>
    </message>
    <message>
        <source>Look up every query of FILE (&quot;-&quot; for standard input), one a line; blank lines and lines starting with # are skipped, a query given twice is asked once. Writes one row per query, in the order of the input.</source>
        <translation>Jede Abfrage aus FILE (&quot;-&quot; für die Standardeingabe) nachschlagen, eine pro Zeile; leere Zeilen und Zeilen, die mit # beginnen, werden übersprungen, eine doppelt angegebene Abfrage wird einmal gestellt. Schreibt eine Zeile pro Abfrage, in der Reihenfolge der Eingabe.</translation>
    </message>
    <message>
        <source>Write the rows of a batch to FILE instead of standard output. When FILE holds rows of the same input already, they are kept and their queries are not asked again. A FIFO or a device is written in place, never replaced.</source>
        <translation>Die Zeilen eines Stapels nach FILE statt auf die Standardausgabe schreiben. Enthält FILE bereits Zeilen derselben Eingabe, bleiben sie erhalten und ihre Abfragen werden nicht erneut gestellt. Ein FIFO oder ein Gerät wird direkt beschrieben, nie ersetzt.</translation>
    </message>
    <message>
        <source>Work on the watch list: &quot;add NAME...&quot; and &quot;remove NAME...&quot; (the registered domain of each), &quot;list&quot; (each name with status, registrar, expiry and last check), &quot;check&quot; (asks the names not checked for 12 hours, all with --refresh, and prints each change as &quot;NAME: FIELD: OLD -&gt; NEW&quot; and each name expiring soon), &quot;calendar FILE&quot; (an iCalendar file of the expiry dates), &quot;metrics&quot; (Prometheus&apos;s text format of the expiry dates, for node_exporter&apos;s textfile collector; to --output FILE, written atomically), &quot;set-expiry NAME DATE&quot; (an expiry entered by you where the registry publishes none, YYYY-MM-DD or &quot;none&quot;; the registry&apos;s own date replaces it).</source>
        <translation>Mit der Beobachtungsliste arbeiten: &quot;add NAME...&quot; und &quot;remove NAME...&quot; (jeweils die registrierte Domain), &quot;list&quot; (jeder Name mit Status, Registrar, Ablauf und letzter Prüfung), &quot;check&quot; (fragt die seit 12 Stunden nicht geprüften Namen, mit --refresh alle, und gibt jede Änderung als &quot;NAME: FIELD: OLD -&gt; NEW&quot; sowie jeden bald ablaufenden Namen aus), &quot;calendar FILE&quot; (eine iCalendar-Datei der Ablaufdaten), &quot;metrics&quot; (die Ablaufdaten im Textformat von Prometheus, für den Textfile-Collector von node_exporter; mit --output FILE, atomar geschrieben), &quot;set-expiry NAME DATE&quot; (ein von Ihnen eingegebenes Ablaufdatum, wo die Registry keines veröffentlicht, YYYY-MM-DD oder &quot;none&quot;; das eigene Datum der Registry ersetzt es).</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>Days before its expiry from which a watched name is reported, and the calendar&apos;s alarm (default 30).</source>
        <translation>Tage vor dem Ablauf, ab denen ein beobachteter Name gemeldet wird, und die Erinnerung des Kalenders (Standard 30).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Rows of a batch as csv (the default) or jsonl; a watch-list check as text (the default), jsonl, or nagios (one monitoring plugin result for every name: the worst state wins, exit 0 to 3; CRITICAL within 7 days or --expiry-days if fewer); a search as text (the default), csv, jsonl or json.</source>
        <translation>Zeilen eines Stapels als csv (Standard) oder jsonl; eine Prüfung der Beobachtungsliste als text (Standard), jsonl oder nagios (ein Ergebnis eines Monitoring-Plugins für alle Namen: der schlechteste Zustand gewinnt, Exit 0 bis 3; CRITICAL innerhalb von 7 Tagen oder --expiry-days, falls weniger); eine Suche als text (Standard), csv, jsonl oder json.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Lookups of a batch or a watch-list check run at once (default 8).</source>
        <translation>Gleichzeitige Abfragen eines Stapels oder einer Prüfung der Beobachtungsliste (Standard 8).</translation>
    </message>
    <message>
        <source>Milliseconds between two queries of a batch or a watch-list check to one server host (default 1000); the server list may ask more for a server.</source>
        <translation>Millisekunden zwischen zwei Abfragen eines Stapels oder einer Prüfung der Beobachtungsliste an denselben Server-Host (Standard 1000); die Serverliste kann für einen Server mehr verlangen.</translation>
    </message>
    <message>
        <source>Which protocol smart resolution asks first: auto (RDAP first for generic top-level domains and for addresses and AS numbers whose registry runs it, WHOIS first otherwise), whois (WHOIS first), or rdap (RDAP only). Either falls back to the other when it has nothing. The default is the preference, auto unless changed.</source>
        <translation>Welches Protokoll die Smart-Auflösung zuerst fragt: auto (RDAP zuerst für generische Top-Level-Domains und für Adressen und AS-Nummern, deren Registry es betreibt, sonst WHOIS zuerst), whois (WHOIS zuerst) oder rdap (nur RDAP). Beide weichen auf das andere aus, wenn sie nichts haben. Standard ist die Einstellung, auto, sofern nicht geändert.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy: socks5://[USER@]HOST:PORT (host names are resolved by the proxy) or http://HOST:PORT (HTTP CONNECT); &quot;none&quot; for none. The default is the preference, else the ALL_PROXY environment variable. USER&apos;s password comes from KESTOVA_PROXY_PASSWORD, else the desktop&apos;s keyring, else the terminal.</source>
        <translation>Jede Verbindung über diesen Proxy herstellen: socks5://[USER@]HOST:PORT (Hostnamen löst der Proxy auf) oder http://HOST:PORT (HTTP CONNECT); &quot;none&quot; für keinen. Standard ist die Einstellung, sonst die Umgebungsvariable ALL_PROXY. Das Passwort von USER kommt aus KESTOVA_PROXY_PASSWORD, sonst aus dem Schlüsselbund des Desktops, sonst vom Terminal.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>With --watch check: run COMMAND once when the check has something to report, with {&quot;reports&quot;: [...]} (the objects of --format jsonl) on its standard input. COMMAND is split into words as a shell would, but no shell runs it; it is stopped after --on-report-timeout seconds (default 60). A failure is reported; the snapshots stay.</source>
        <translation>Mit --watch check: COMMAND einmal ausführen, wenn die Prüfung etwas zu melden hat, mit {&quot;reports&quot;: [...]} (den Objekten von --format jsonl) auf seiner Standardeingabe. COMMAND wird wie von einer Shell in Wörter zerlegt, aber keine Shell führt es aus; es wird nach --on-report-timeout Sekunden gestoppt (Standard 60). Ein Fehlschlag wird gemeldet; die Schnappschüsse bleiben erhalten.</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>Seconds the --on-report command may run, 1 to 3600.</source>
        <translation>Sekunden, die der --on-report-Befehl laufen darf, 1 bis 3600.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Check when NAME expires as a monitoring plugin (exit 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), with options of its own: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; lists them.</source>
        <translation>Als Monitoring-Plugin prüfen, wann NAME abläuft (Exit 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), mit eigenen Optionen: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; listet sie auf.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Die Version ausgeben und beenden.</translation>
    </message>
    <message>
        <source>What to look up.</source>
        <translation>Was nachgeschlagen werden soll.</translation>
    </message>
    <message>
        <source>--tlds, --prefix, --suffix, --only-available and --no-dns go with --search.</source>
        <translation>--tlds, --prefix, --suffix, --only-available und --no-dns gehören zu --search.</translation>
    </message>
    <message>
        <source>--batch takes its queries from a file, not from the command line.</source>
        <translation>--batch nimmt seine Abfragen aus einer Datei, nicht von der Befehlszeile.</translation>
    </message>
    <message>
        <source>The batch file name is empty.</source>
        <translation>Der Name der Stapeldatei ist leer.</translation>
    </message>
    <message>
        <source>--batch and --watch cannot be combined.</source>
        <translation>--batch und --watch können nicht kombiniert werden.</translation>
    </message>
    <message>
        <source>--output goes with --batch or --watch metrics.</source>
        <translation>--output gehört zu --batch oder --watch metrics.</translation>
    </message>
    <message>
        <source>The output file name is empty.</source>
        <translation>Der Name der Ausgabedatei ist leer.</translation>
    </message>
    <message>
        <source>--watch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--watch kann nicht mit --raw, --json, --facts, --synopsis oder --explain kombiniert werden.</translation>
    </message>
    <message>
        <source>The format of a watch list must be text or jsonl (or nagios for a check).</source>
        <translation>Das Format einer Beobachtungsliste muss text oder jsonl sein (oder nagios für eine Prüfung).</translation>
    </message>
    <message>
        <source>--expiry-days must be a number of days from 0 to 3650.</source>
        <translation>--expiry-days muss eine Anzahl Tage von 0 bis 3650 sein.</translation>
    </message>
    <message>
        <source>--output, --format, --jobs and --interval go with --batch or --watch.</source>
        <translation>--output, --format, --jobs und --interval gehören zu --batch oder --watch.</translation>
    </message>
    <message>
        <source>--on-report goes with --watch check.</source>
        <translation>--on-report gehört zu --watch check.</translation>
    </message>
    <message>
        <source>The --on-report command is empty.</source>
        <translation>Der --on-report-Befehl ist leer.</translation>
    </message>
    <message>
        <source>--on-report-timeout must be a number of seconds from 1 to 3600.</source>
        <translation>--on-report-timeout muss eine Anzahl Sekunden von 1 bis 3600 sein.</translation>
    </message>
    <message>
        <source>--expiry-days goes with --watch.</source>
        <translation>--expiry-days gehört zu --watch.</translation>
    </message>
    <message>
        <source>--jobs must be a number from 1 to 64.</source>
        <translation>--jobs muss eine Zahl von 1 bis 64 sein.</translation>
    </message>
    <message>
        <source>--interval must be a number of milliseconds from 0 to 3600000.</source>
        <translation>--interval muss eine Anzahl Millisekunden von 0 bis 3600000 sein.</translation>
    </message>
    <message>
        <source>--batch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--batch kann nicht mit --raw, --json, --facts, --synopsis oder --explain kombiniert werden.</translation>
    </message>
    <message>
        <source>The format must be csv or jsonl.</source>
        <translation>Das Format muss csv oder jsonl sein.</translation>
    </message>
    <message>
        <source>No query given.</source>
        <translation>Keine Abfrage angegeben.</translation>
    </message>
    <message>
        <source>One query only; quote a query that holds spaces.</source>
        <translation>Nur eine Abfrage; setzen Sie eine Abfrage mit Leerzeichen in Anführungszeichen.</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>Die Abfrage ist leer.</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>Der Name der Serverlistendatei ist leer.</translation>
    </message>
    <message>
        <source>The time-out must be a number of milliseconds from %1 to %2.</source>
        <translation>Das Zeitlimit muss eine Anzahl Millisekunden von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol muss auto, whois oder rdap sein.</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>Der Proxy ist leer; geben Sie &quot;none&quot; für keinen Proxy an.</translation>
    </message>
    <message>
        <source>--facts cannot be combined with --raw or --json.</source>
        <translation>--facts kann nicht mit --raw oder --json kombiniert werden.</translation>
    </message>
    <message>
        <source>--explain cannot be combined with --raw, --json, --facts or --synopsis.</source>
        <translation>--explain kann nicht mit --raw, --json, --facts oder --synopsis kombiniert werden.</translation>
    </message>
    <message>
        <source>kestova-whois %1.%2 (build %3)</source>
        <extracomment>--version; %1.%2 the major and minor version, %3 the build number.</extracomment>
        <translation>kestova-whois %1.%2 (Build %3)</translation>
    </message>
    <message>
        <source>--watch %1 takes one name or more.</source>
        <extracomment>%1 the --watch action as typed (add, remove), not translated.</extracomment>
        <translation>--watch %1 erwartet einen oder mehrere Namen.</translation>
    </message>
    <message>
        <source>--watch %1 takes no names.</source>
        <extracomment>%1 the --watch action as typed (list, check), not translated.</extracomment>
        <translation>--watch %1 erwartet keine Namen.</translation>
    </message>
    <message>
        <source>--watch set-expiry takes a name and a date (YYYY-MM-DD, or &quot;none&quot;).</source>
        <translation>--watch set-expiry erwartet einen Namen und ein Datum (YYYY-MM-DD oder &quot;none&quot;).</translation>
    </message>
    <message>
        <source>--watch calendar takes one file name.</source>
        <translation>--watch calendar erwartet einen Dateinamen.</translation>
    </message>
    <message>
        <source>--watch must be add, remove, list, check, calendar, metrics or set-expiry.</source>
        <translation>--watch muss add, remove, list, check, calendar, metrics oder set-expiry sein.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>kestova-whois: cannot write to standard output: %1
</source>
        <translation>kestova-whois: Schreiben auf die Standardausgabe nicht möglich: %1
</translation>
    </message>
</context>
<context>
    <name>DataAgeNote</name>
    <message>
        <source>The RDAP bootstrap in use dates from %1, more than six months ago. &lt;a href=&quot;update&quot;&gt;Update now&lt;/a&gt;</source>
        <extracomment>In the status bar; %1 is a date. The link starts an update of the server list and the RDAP bootstrap.</extracomment>
        <translation>Der verwendete RDAP-Bootstrap stammt vom %1, ist also älter als sechs Monate. &lt;a href=&quot;update&quot;&gt;Jetzt aktualisieren&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DataAgeNotice</name>
    <message>
        <source>the RDAP bootstrap in use was published on %1, more than six months ago, so queries may go to registries&apos; old services; Kestova Pro refreshes it from IANA at each start of its window</source>
        <translation>der verwendete RDAP-Bootstrap wurde am %1 veröffentlicht, vor mehr als sechs Monaten; Abfragen können daher an alte Dienste der Registrys gehen. Kestova Pro aktualisiert ihn bei jedem Start seines Fensters von der IANA</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialog</name>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>DNS-MX-Einträge werden abgefragt...</translation>
    </message>
    <message>
        <source>Performing DNS A records lookup...</source>
        <translation>DNS-A-Einträge werden abgefragt...</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialogClass</name>
    <message>
        <source>DNS query</source>
        <translation>DNS-Abfrage</translation>
    </message>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>DNS-MX-Einträge werden abgefragt...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ExpiryCheckCommand</name>
    <message>
        <source>no verdict within %1 s</source>
        <translation>kein Ergebnis innerhalb von %1 s</translation>
    </message>
</context>
<context>
    <name>ExpiryCheckCommandLine</name>
    <message>
        <source>Checks when NAME expires, as a monitoring plugin (Nagios, Icinga, Centreon, ...): one line
with the state and the days left as performance data, then the registrar, the status
and the name servers. Exit status: 0 OK, 1 WARNING, 2 CRITICAL (the name expires
within the critical days, has expired, is available, reserved or being deleted),
3 UNKNOWN (the lookup failed, a server refused for now, the registry gives no expiry
and none was entered with --watch set-expiry, the time-out passed, or a usage error).</source>
        <translation>Prüft als Monitoring-Plugin (Nagios, Icinga, Centreon, ...), wann NAME abläuft:
eine Zeile mit Zustand und Resttagen als Performance-Daten, dann Registrar,
Status und Nameserver. Exit-Status: 0 OK, 1 WARNING, 2 CRITICAL (der Name läuft
in den kritischen Tagen ab, ist abgelaufen, frei, reserviert, wird gelöscht),
3 UNKNOWN (Abfrage gescheitert, ein Server lehnt vorerst ab, kein Ablaufdatum
von der Registry noch per --watch set-expiry, Zeitlimit erreicht, Aufruffehler).</translation>
    </message>
    <message>
        <source>The domain name to check.</source>
        <translation>Der zu prüfende Domainname.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>WARNING when the name expires within DAYS days (default 30).</source>
        <translation>WARNING, wenn der Name innerhalb von DAYS Tagen abläuft (Standard 30).</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>DAYS</translation>
    </message>
    <message>
        <source>CRITICAL when the name expires within DAYS days (default 7).</source>
        <translation>CRITICAL, wenn der Name innerhalb von DAYS Tagen abläuft (Standard 7).</translation>
    </message>
    <message>
        <source>UNKNOWN when the check has not ended after SECONDS seconds, 1 to 3600 (default 10).</source>
        <translation>UNKNOWN, wenn die Prüfung nach SECONDS Sekunden nicht beendet ist, 1 bis 3600 (Standard 10).</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Use an answer of the answer cache up to HOURS hours old, 0 to 8760 (default 12; 0 always asks the network).</source>
        <translation>Eine Antwort aus dem Antwort-Cache verwenden, die bis zu HOURS Stunden alt ist, 0 bis 8760 (Standard 12; 0 fragt immer das Netzwerk).</translation>
    </message>
    <message>
        <source>HOURS</source>
        <translation>HOURS</translation>
    </message>
    <message>
        <source>Time-out of each exchange with a server, %1 to %2 ms (default: the stored time-out, within -t).</source>
        <translation>Zeitlimit jedes Austauschs mit einem Server, %1 bis %2 ms (Standard: das gespeicherte Zeitlimit, innerhalb von -t).</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>Diese Serverlistendatei statt der des Benutzers verwenden.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none).</source>
        <translation>Diesen Server direkt fragen (Port 43, wenn keiner angegeben ist).</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Which protocol to ask first: auto, whois or rdap.</source>
        <translation>Welches Protokoll zuerst gefragt wird: auto, whois oder rdap.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy, or &quot;none&quot;.</source>
        <translation>Jede Verbindung über diesen Proxy herstellen, oder &quot;none&quot;.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Write the log lines to standard error.</source>
        <translation>Die Protokollzeilen auf die Standardfehlerausgabe schreiben.</translation>
    </message>
    <message>
        <source>--check-expiry takes one name, given after it.</source>
        <translation>--check-expiry erwartet einen Namen, der danach angegeben wird.</translation>
    </message>
    <message>
        <source>The name to check is empty.</source>
        <translation>Der zu prüfende Name ist leer.</translation>
    </message>
    <message>
        <source>-w must be a number of days from 0 to 3650.</source>
        <translation>-w muss eine Anzahl Tage von 0 bis 3650 sein.</translation>
    </message>
    <message>
        <source>-c must be a number of days from 0 to 3650.</source>
        <translation>-c muss eine Anzahl Tage von 0 bis 3650 sein.</translation>
    </message>
    <message>
        <source>-t must be a number of seconds from 1 to 3600.</source>
        <translation>-t muss eine Anzahl Sekunden von 1 bis 3600 sein.</translation>
    </message>
    <message>
        <source>--max-age must be a number of hours from 0 to 8760.</source>
        <translation>--max-age muss eine Anzahl Stunden von 0 bis 8760 sein.</translation>
    </message>
    <message>
        <source>--exchange-timeout must be a number of milliseconds from %1 to %2.</source>
        <translation>--exchange-timeout muss eine Anzahl Millisekunden von %1 bis %2 sein.</translation>
    </message>
    <message>
        <source>-c (%1 days) must not exceed -w (%2 days).</source>
        <translation>-c (%1 Tage) darf -w (%2 Tage) nicht überschreiten.</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>Der Name der Serverlistendatei ist leer.</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol muss auto, whois oder rdap sein.</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>Der Proxy ist leer; geben Sie &quot;none&quot; für keinen Proxy an.</translation>
    </message>
</context>
<context>
    <name>ExpiryDistance</name>
    <message>
        <source>1 year</source>
        <extracomment>How far off a date is, shown in brackets after it, e.g. &quot;13.08.2029 (2 years)&quot;.</extracomment>
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>expires today</source>
        <translation>läuft heute ab</translation>
    </message>
    <message>
        <source>in %1</source>
        <extracomment>How far away an expiry is; %1 a span such as &quot;3 months&quot; or &quot;1 year&quot;.</extracomment>
        <translation>in %1</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <extracomment>How long ago a name expired; %1 a span such as &quot;3 days&quot;.</extracomment>
        <translation>vor %1 abgelaufen</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n Jahr</numerusform>
            <numerusform>%n Jahren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n Monat</numerusform>
            <numerusform>%n Monaten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExpiryVerdict</name>
    <message>
        <source>1 day</source>
        <extracomment>How far off an expiry is, in the monitoring plugin&apos;s status line.</extracomment>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry says it is available</source>
        <extracomment>Monitoring summary; %1 a domain name.</extracomment>
        <translation>%1 ist nicht registriert: Laut Registry ist der Name frei</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry reserves or blocks it</source>
        <translation>%1 ist nicht registriert: Die Registry reserviert oder sperrt den Namen</translation>
    </message>
    <message>
        <source>%1 was not checked: a server refused to answer for now (%2)</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 the server&apos;s reason.</extracomment>
        <translation>%1 wurde nicht geprüft: Ein Server verweigert vorerst die Antwort (%2)</translation>
    </message>
    <message>
        <source>%1 was not checked: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the lookup failed.</extracomment>
        <translation>%1 wurde nicht geprüft: %2</translation>
    </message>
    <message>
        <source>%1 cannot be looked up: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the query is refused.</extracomment>
        <translation>%1 kann nicht abgefragt werden: %2</translation>
    </message>
    <message>
        <source>%1 was not checked: the lookup ran out of time</source>
        <translation>%1 wurde nicht geprüft: Die Zeit für die Abfrage ist abgelaufen</translation>
    </message>
    <message>
        <source>%1 is special-use, without a registration</source>
        <translation>%1 ist für besondere Zwecke reserviert, ohne Registrierung</translation>
    </message>
    <message>
        <source>%1 was not checked: no server answers for its zone</source>
        <translation>%1 wurde nicht geprüft: Kein Server antwortet für seine Zone</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <extracomment>Lines of the monitoring plugin&apos;s long output: the registrar, the statuses as the registry names them, the name servers.</extracomment>
        <translation>Registrar: %1</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>nicht bekannt</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>Name servers: %1</source>
        <translation>Nameserver: %1</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>keine angegeben</translation>
    </message>
    <message>
        <source>, registrar %1</source>
        <extracomment>Appended to a monitoring summary; %1 the registrar&apos;s name.</extracomment>
        <translation>, Registrar %1</translation>
    </message>
    <message>
        <source>%1 is being deleted by its registry (%2)%3</source>
        <extracomment>Monitoring summary; %1 a domain, %2 its EPP statuses, %3 &quot;, registrar NAME&quot; or nothing.</extracomment>
        <translation>%1 wird von seiner Registry gelöscht (%2)%3</translation>
    </message>
    <message>
        <source>%1: the registry withholds the expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1: Die Registry hält das Ablaufdatum zurück, und mit --watch set-expiry wurde keines eingegeben</translation>
    </message>
    <message>
        <source>%1: the answer gives no expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1: Die Antwort nennt kein Ablaufdatum, und mit --watch set-expiry wurde keines eingegeben</translation>
    </message>
    <message>
        <source>, entered by you</source>
        <translation>, von Ihnen eingegeben</translation>
    </message>
    <message>
        <source>%1 expired %2 (%3 ago%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;3 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>%1 ist am %2 abgelaufen (%3 her%4)</translation>
    </message>
    <message>
        <source>%1 expires %2 (%3%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;30 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>%1 läuft am %2 ab (noch %3%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why there is no verdict.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExplainCommand</name>
    <message>
        <source>kestova-whois: %1
</source>
        <translation>kestova-whois: %1
</translation>
    </message>
    <message>
        <source>kestova-whois: no server answers for %1
</source>
        <translation>kestova-whois: Kein Server antwortet für %1
</translation>
    </message>
</context>
<context>
    <name>FactsCard</name>
    <message>
        <source>Show or hide the facts</source>
        <translation>Eckdaten ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Beobachten</translation>
    </message>
    <message>
        <source>Add this domain to the watch list</source>
        <translation>Diese Domain zur Beobachtungsliste hinzufügen</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>Nameserver</translation>
    </message>
    <message>
        <source>Abuse contact</source>
        <translation>Abuse-Kontakt</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>Tool tip of the copy button beside a fact; %1 the fact&apos;s title, e.g. Registrar.</extracomment>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>withheld</source>
        <translation>zurückgehalten</translation>
    </message>
    <message>
        <source>%1 is available: no one has registered this name.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>%1 ist frei: Niemand hat diesen Namen registriert.</translation>
    </message>
    <message>
        <source>%1 is reserved: the registry keeps it, blocks it or sells it apart.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>%1 ist reserviert: Die Registry behält ihn, sperrt ihn oder verkauft ihn gesondert.</translation>
    </message>
    <message>
        <source>This registration expired on %1.</source>
        <extracomment>Notice on the facts card; %1 the expiry date in the locale&apos;s short format.</extracomment>
        <translation>Diese Registrierung ist am %1 abgelaufen.</translation>
    </message>
    <message>
        <source>This registration expires today.</source>
        <translation>Diese Registrierung läuft heute ab.</translation>
    </message>
    <message>
        <source>This registration expires tomorrow.</source>
        <translation>Diese Registrierung läuft morgen ab.</translation>
    </message>
    <message numerus="yes">
        <source>This registration expires in %n days.</source>
        <translation>
            <numerusform>Diese Registrierung läuft in %n Tag ab.</numerusform>
            <numerusform>Diese Registrierung läuft in %n Tagen ab.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer came unencrypted, over plain HTTP.</source>
        <translation>Die Antwort kam unverschlüsselt, über einfaches HTTP.</translation>
    </message>
</context>
<context>
    <name>InputValidator</name>
    <message>
        <source>The query holds the control character U+%1; a query is one line of printable text.</source>
        <translation>Die Abfrage enthält das Steuerzeichen U+%1; eine Abfrage ist eine Zeile druckbaren Texts.</translation>
    </message>
    <message>
        <source>%1 is not an IPv4 address: %2 is above 255.</source>
        <extracomment>%1 the query as typed, %2 the part of it above 255.</extracomment>
        <translation>%1 ist keine IPv4-Adresse: %2 ist größer als 255.</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 32 bits of an IPv4 address.</source>
        <translation>Die Präfixlänge /%1 übersteigt die 32 Bit einer IPv4-Adresse.</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 128 bits of an IPv6 address.</source>
        <translation>Die Präfixlänge /%1 übersteigt die 128 Bit einer IPv6-Adresse.</translation>
    </message>
    <message>
        <source>%1 is beyond the largest AS number, 4294967295.</source>
        <translation>%1 ist größer als die größte AS-Nummer, 4294967295.</translation>
    </message>
    <message>
        <source>%1 is not an AS number: each half of the dotted form is at most 65535.</source>
        <translation>%1 ist keine AS-Nummer: Jede Hälfte der Punktschreibweise ist höchstens 65535.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; is %2 octets long; a domain label has at most 63.</source>
        <translation>Das Label „%1“ ist %2 Oktette lang; ein Domain-Label hat höchstens 63.</translation>
    </message>
    <message>
        <source>The name is %1 octets long; a domain name has at most 253.</source>
        <translation>Der Name ist %1 Oktette lang; ein Domainname hat höchstens 253.</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>Die Abfrage ist leer.</translation>
    </message>
</context>
<context>
    <name>KeyringSecretStore</name>
    <message>
        <source>the keyring did not answer</source>
        <translation>der Schlüsselbund hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>System default</source>
        <extracomment>The first choice of the Language chooser in Preferences &gt; Appearance: the language the desktop is set to.</extracomment>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language changes at the next start of Kestova Pro.</source>
        <translation>Die Sprache ändert sich beim nächsten Start von Kestova Pro.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Label of the chooser of the window&apos;s language in Preferences &gt; Appearance.</extracomment>
        <translation>&amp;Sprache:</translation>
    </message>
</context>
<context>
    <name>LogEventText</name>
    <message>
        <source>Query %1 was changed to %2</source>
        <translation>Abfrage %1 wurde zu %2 geändert</translation>
    </message>
    <message>
        <source>Starting whois request: host=%1, port=%2, query=%3</source>
        <translation>WHOIS-Anfrage wird gestartet: Host=%1, Port=%2, Abfrage=%3</translation>
    </message>
    <message>
        <source>Request completed succesfully</source>
        <translation>Anfrage erfolgreich abgeschlossen</translation>
    </message>
    <message>
        <source>Starting smart whois request: query=%1</source>
        <translation>Smart-WHOIS-Anfrage wird gestartet: Abfrage=%1</translation>
    </message>
    <message>
        <source>Starting %1 request: host=%2, port=%3, query=%4</source>
        <translation>%1-Anfrage wird gestartet: Host=%2, Port=%3, Abfrage=%4</translation>
    </message>
    <message>
        <source>Socket error: %1</source>
        <translation>Socket-Fehler: %1</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 lines were kept</source>
        <translation>Antwort gekürzt: Nur die ersten %1 Zeilen wurden behalten</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 bytes were kept</source>
        <translation>Antwort gekürzt: Nur die ersten %1 Bytes wurden behalten</translation>
    </message>
    <message>
        <source>Answer cut: the server had not finished it within the time-out of %1 seconds</source>
        <translation>Antwort gekürzt: Der Server hat sie nicht innerhalb des Zeitlimits von %1 Sekunden beendet</translation>
    </message>
    <message>
        <source>The gateway redirected to %1; redirects are not followed, so the gateway&apos;s own page is shown</source>
        <translation>Das Gateway hat nach %1 umgeleitet; Umleitungen wird nicht gefolgt, daher wird die eigene Seite des Gateways angezeigt</translation>
    </message>
    <message>
        <source>Sorry, CIDR part will be removed from query</source>
        <translation>Der CIDR-Teil wird leider aus der Abfrage entfernt</translation>
    </message>
    <message>
        <source>Removing ASN prefix, will re-add as necessary</source>
        <translation>ASN-Präfix wird entfernt und bei Bedarf wieder angefügt</translation>
    </message>
    <message>
        <source>International domain name %1 will be asked as %2</source>
        <translation>Der internationale Domainname %1 wird als %2 abgefragt</translation>
    </message>
    <message>
        <source>International domain name %1 has no ASCII form; it is asked as typed</source>
        <translation>Der internationale Domainname %1 hat keine ASCII-Form; er wird wie eingegeben abgefragt</translation>
    </message>
    <message>
        <source>Asking for %1, the registered domain of %2</source>
        <translation>Es wird nach %1 gefragt, der registrierten Domain von %2</translation>
    </message>
    <message>
        <source>Unable to determine how to handle request</source>
        <translation>Es ist unklar, wie die Anfrage zu behandeln ist</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>Keine Einträge gefunden.</translation>
    </message>
    <message>
        <source>%1 does not serve this query (&quot;%2&quot;); that is no answer</source>
        <translation>%1 bedient diese Abfrage nicht („%2“); das ist keine Antwort</translation>
    </message>
    <message>
        <source>Trying to remove left part of domain name</source>
        <translation>Es wird versucht, den linken Teil des Domainnamens zu entfernen</translation>
    </message>
    <message>
        <source>RDAP not asked: no registry holds %1</source>
        <translation>RDAP nicht gefragt: Keine Registry verwaltet %1</translation>
    </message>
    <message>
        <source>Asking RDAP for %1</source>
        <translation>RDAP wird nach %1 gefragt</translation>
    </message>
    <message>
        <source>Protocol for %1: %2</source>
        <translation>Protokoll für %1: %2</translation>
    </message>
    <message>
        <source>%1 had nothing for this query; asking %2</source>
        <translation>%1 hatte nichts für diese Abfrage; %2 wird gefragt</translation>
    </message>
    <message>
        <source>%1 failed: %2; asking %3</source>
        <translation>%1 fehlgeschlagen: %2; %3 wird gefragt</translation>
    </message>
    <message>
        <source>Querying fallback server %1</source>
        <translation>Ausweichserver %1 wird abgefragt</translation>
    </message>
    <message>
        <source>Ambiguous query: %1</source>
        <translation>Mehrdeutige Abfrage: %1</translation>
    </message>
    <message>
        <source>Trash pattern %1 is too costly on this answer; what it would remove is kept</source>
        <translation>Das Bereinigungsmuster %1 ist für diese Antwort zu aufwendig; was es entfernen würde, bleibt erhalten</translation>
    </message>
    <message>
        <source>Trash removal stopped after %1 seconds; the rest of the answer is kept as it came</source>
        <translation>Bereinigung nach %1 Sekunden abgebrochen; der Rest der Antwort bleibt, wie er kam</translation>
    </message>
    <message>
        <source>The trash patterns of %1 would remove every record line of this answer; it is shown unfiltered</source>
        <translation>Die Bereinigungsmuster von %1 würden jede Eintragszeile dieser Antwort entfernen; sie wird ungefiltert angezeigt</translation>
    </message>
    <message>
        <source>Referral pattern %1 is too costly on this answer and was not used for the rest of it</source>
        <translation>Das Verweismuster %1 ist für diese Antwort zu aufwendig und wurde für ihren Rest nicht verwendet</translation>
    </message>
    <message>
        <source>Referral search stopped after %1 seconds: the referral patterns are too slow on this answer</source>
        <translation>Verweissuche nach %1 Sekunden abgebrochen: Die Verweismuster sind für diese Antwort zu langsam</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: that server was already asked</source>
        <translation>Verweis auf %1 nicht verfolgt: Dieser Server wurde bereits gefragt</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: a request follows at most %n referrals</source>
        <translation>Verweis auf %1 nicht verfolgt: Eine Anfrage folgt höchstens %n Verweisen</translation>
    </message>
    <message>
        <source>Referral found: %1</source>
        <translation>Verweis gefunden: %1</translation>
    </message>
    <message>
        <source>Disambiguation request for %1 not made: requests nest at most %n deep</source>
        <translation>Eindeutigkeitsanfrage für %1 nicht gestellt: Anfragen werden höchstens %n Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <source>Disambiguation request...</source>
        <translation>Eindeutigkeitsanfrage...</translation>
    </message>
    <message>
        <source>RDAP bootstrap names %1 for %2</source>
        <translation>Der RDAP-Bootstrap nennt %1 für %2</translation>
    </message>
    <message>
        <source>No RDAP service known for %1; asking the redirect service %2</source>
        <translation>Kein RDAP-Dienst für %1 bekannt; der Umleitungsdienst %2 wird gefragt</translation>
    </message>
    <message>
        <source>No RDAP service known for %1</source>
        <translation>Kein RDAP-Dienst für %1 bekannt</translation>
    </message>
    <message>
        <source>RDAP redirect to %1</source>
        <translation>RDAP-Umleitung nach %1</translation>
    </message>
    <message>
        <source>RDAP answer of %1 cut at its size limit and not shown</source>
        <translation>RDAP-Antwort von %1 an ihrer Größengrenze abgeschnitten und nicht angezeigt</translation>
    </message>
    <message>
        <source>RDAP service answered with HTTP status %1</source>
        <translation>Der RDAP-Dienst antwortete mit HTTP-Status %1</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 and asks to come back in %3 s; waiting, then asking again</source>
        <translation>%1 antwortete mit HTTP %2 und bittet, in %3 s wiederzukommen; es wird gewartet und dann erneut gefragt</translation>
    </message>
    <message>
        <source>%1 refuses to answer for now (HTTP %2, a rate limit)</source>
        <translation>%1 verweigert vorerst die Antwort (HTTP %2, eine Ratenbegrenzung)</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Registrar link %1 not followed: %2</source>
        <translation>Registrar-Link %1 nicht verfolgt: %2</translation>
    </message>
    <message>
        <source>Registrar RDAP record: %1</source>
        <translation>RDAP-Eintrag des Registrars: %1</translation>
    </message>
    <message>
        <source>Registrar RDAP record not read: %1</source>
        <translation>RDAP-Eintrag des Registrars nicht gelesen: %1</translation>
    </message>
    <message>
        <source>Query refused, nothing was sent: %1</source>
        <translation>Abfrage abgelehnt, nichts wurde gesendet: %1</translation>
    </message>
    <message>
        <source>Answered without a server: %1</source>
        <translation>Ohne Server beantwortet: %1</translation>
    </message>
    <message>
        <source>AS number %1 will be asked as AS%2</source>
        <translation>Die AS-Nummer %1 wird als AS%2 abgefragt</translation>
    </message>
    <message>
        <source>Request stopped</source>
        <translation>Anfrage gestoppt</translation>
    </message>
    <message>
        <source>Answer to %1 taken from the cache: fetched %2 ago, at %3; nothing was sent</source>
        <translation>Antwort auf %1 aus dem Cache genommen: abgerufen vor %2, um %3; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>No stored answer to %1; nothing was sent</source>
        <translation>Keine gespeicherte Antwort auf %1; nichts wurde gesendet</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: %2</source>
        <translation>Verweis auf %1 nicht verfolgt: %2</translation>
    </message>
    <message>
        <source>Redirect refused: from %1 to %2: %3</source>
        <translation>Umleitung abgelehnt: von %1 nach %2: %3</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2: the service is unavailable for now</source>
        <translation>%1 antwortete mit HTTP %2: Der Dienst ist vorerst nicht verfügbar</translation>
    </message>
    <message>
        <source>%1 cannot be reached over HTTPS (%2); asking it over plain HTTP: the answer comes unencrypted</source>
        <translation>%1 ist über HTTPS nicht erreichbar (%2); es wird über einfaches HTTP gefragt: Die Antwort kommt unverschlüsselt</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A span of time in the log, e.g. how long a server asked to be left alone.</extracomment>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n Stunde</numerusform>
            <numerusform>%n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tagen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LookupForm</name>
    <message>
        <source>The synopsis asks the network, so it is not made for an answer reopened from the history.</source>
        <translation>Die Übersicht fragt das Netzwerk und wird daher nicht für eine aus dem Verlauf wieder geöffnete Antwort erstellt.</translation>
    </message>
    <message>
        <source>─── %1 ───</source>
        <extracomment>Line between two servers&apos; answers in the Raw view; %1 the server&apos;s host name.</extracomment>
        <translation>─── %1 ───</translation>
    </message>
    <message>
        <source>Answer cut</source>
        <translation>Antwort gekürzt</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Eine Übersicht wird erstellt, wenn Sie eine Abfrage ausführen.</translation>
    </message>
</context>
<context>
    <name>LookupFormClass</name>
    <message>
        <source>Smart (Automatic)</source>
        <translation>Smart (Automatisch)</translation>
    </message>
    <message>
        <source>LookupForm</source>
        <translation>LookupForm</translation>
    </message>
    <message>
        <source>WhoIs:</source>
        <translation>WhoIs:</translation>
    </message>
    <message>
        <source>A domain, an IP address, an AS number, a handle, an e-mail or a web address</source>
        <translation>Eine Domain, eine IP-Adresse, eine AS-Nummer, ein Handle, eine E-Mail- oder eine Webadresse</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Abfrage</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>The server to ask, or Smart (Automatic) to find it</source>
        <translation>Der zu fragende Server, oder Automatisch, um ihn selbst zu finden</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>WhoIs</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Rohdaten</translation>
    </message>
    <message>
        <source>Raw answer</source>
        <translation>Antwort als Rohdaten</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
</context>
<context>
    <name>LookupJudge</name>
    <message>
        <source>HTTP status %1</source>
        <extracomment>Why an RDAP lookup failed; %1 the HTTP status code, a number.</extracomment>
        <translation>HTTP-Status %1</translation>
    </message>
    <message>
        <source>Stopped before it was done</source>
        <translation>Vor dem Ende gestoppt</translation>
    </message>
    <message>
        <source>%1 answered that the service is unavailable for now</source>
        <translation>%1 antwortete, dass der Dienst vorerst nicht verfügbar ist</translation>
    </message>
    <message>
        <source>%1 refused to answer for now (a rate limit or quota)</source>
        <translation>%1 verweigerte vorerst die Antwort (Ratenbegrenzung oder Kontingent)</translation>
    </message>
    <message>
        <source>No server answers for this query</source>
        <translation>Kein Server antwortet für diese Abfrage</translation>
    </message>
    <message>
        <source>No records found</source>
        <translation>Keine Einträge gefunden</translation>
    </message>
    <message>
        <source>The answer was cut before its end: the time-out or a size limit ended it</source>
        <translation>Die Antwort wurde vor ihrem Ende abgeschnitten: durch das Zeitlimit oder eine Größengrenze</translation>
    </message>
</context>
<context>
    <name>LookupPreferences</name>
    <message>
        <source>Automatic: RDAP first where registries must run it</source>
        <translation>Automatisch: RDAP zuerst, wo Registrys es betreiben müssen</translation>
    </message>
    <message>
        <source>WHOIS first, then RDAP</source>
        <translation>WHOIS zuerst, dann RDAP</translation>
    </message>
    <message>
        <source>RDAP only</source>
        <translation>Nur RDAP</translation>
    </message>
    <message>
        <source>Automatic asks RDAP first for generic top-level domains and for addresses and AS numbers, WHOIS first for country codes; either turns to the other when it has nothing.</source>
        <translation>Automatisch fragt RDAP zuerst für generische Top-Level-Domains sowie für Adressen und AS-Nummern, WHOIS zuerst für Ländercodes; jedes weicht auf das andere aus, wenn es nichts hat.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Kein Proxy</translation>
    </message>
    <message>
        <source>SOCKS5 (host names resolved by the proxy)</source>
        <translation>SOCKS5 (Hostnamen löst der Proxy auf)</translation>
    </message>
    <message>
        <source>HTTP CONNECT</source>
        <translation>HTTP CONNECT</translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation>&amp;Protokoll:</translation>
    </message>
    <message>
        <source>P&amp;roxy:</source>
        <translation>P&amp;roxy:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Host:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>Pass&amp;wort:</translation>
    </message>
    <message>
        <source>A proxy needs the name or address of its host.</source>
        <translation>Ein Proxy braucht den Namen oder die Adresse seines Hosts.</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Proxy-Passwort</translation>
    </message>
</context>
<context>
    <name>LookupReport</name>
    <message>
        <source>[the answer was cut before its end: the time-out or a size limit ended it]</source>
        <translation>[die Antwort wurde vor ihrem Ende abgeschnitten: durch das Zeitlimit oder eine Größengrenze]</translation>
    </message>
</context>
<context>
    <name>LookupSession</name>
    <message>
        <source>kestova-whois: %1
</source>
        <extracomment>Standard error; %1 why the lookup could not run. Keep &quot;kestova-whois: &quot; and the line feed.</extracomment>
        <translation>kestova-whois: %1
</translation>
    </message>
    <message>
        <source>kestova-whois: %1; try again later
</source>
        <extracomment>Standard error; %1 the server&apos;s refusal (a rate limit), in its words or ours.</extracomment>
        <translation>kestova-whois: %1; versuchen Sie es später erneut
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: no server answers for this query; name one with -s
</source>
        <extracomment>Standard error; %1 the query as typed. -s is the option, not translated.</extracomment>
        <translation>kestova-whois: %1: Kein Server antwortet für diese Abfrage; nennen Sie einen mit -s
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: available: the registry holds no such name
</source>
        <translation>kestova-whois: %1: frei: Die Registry kennt keinen solchen Namen
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: reserved: the registry withholds the name
</source>
        <translation>kestova-whois: %1: reserviert: Die Registry hält den Namen zurück
</translation>
    </message>
</context>
<context>
    <name>LookupVerdictText</name>
    <message>
        <source>Answered</source>
        <extracomment>The status bar after a lookup; %1 the host name of the server that answered.</extracomment>
        <translation>Beantwortet</translation>
    </message>
    <message>
        <source>Answered by %1</source>
        <translation>Beantwortet von %1</translation>
    </message>
    <message>
        <source>No match: %1</source>
        <extracomment>The status bar after a lookup; %1 the registry&apos;s words or &quot;the registry holds no such name&quot;.</extracomment>
        <translation>Kein Treffer: %1</translation>
    </message>
    <message>
        <source>the registry holds no such name</source>
        <translation>die Registry kennt keinen solchen Namen</translation>
    </message>
    <message>
        <source>Reserved: the registry withholds the name</source>
        <translation>Reserviert: Die Registry hält den Namen zurück</translation>
    </message>
    <message>
        <source>Answered locally: special-use space, nobody was asked</source>
        <translation>Lokal beantwortet: Adressraum für besondere Zwecke, niemand wurde gefragt</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The status bar after a lookup; %1 why it failed, e.g. &quot;whois.example: host not found&quot;.</extracomment>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>No service: no server answers for this query</source>
        <translation>Kein Dienst: Kein Server antwortet für diese Abfrage</translation>
    </message>
    <message>
        <source>Refused for now: %1</source>
        <extracomment>The status bar after a lookup; %1 the server&apos;s words or the reason it refused (a rate limit).</extracomment>
        <translation>Vorerst abgelehnt: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <extracomment>The status bar; %1 why the query was not sent (e.g. it is no valid name).</extracomment>
        <translation>Nicht gesendet: %1</translation>
    </message>
    <message>
        <source>%1 (a stored answer)</source>
        <extracomment>The status bar when the answer came from the store; %1 one of the lines above.</extracomment>
        <translation>%1 (eine gespeicherte Antwort)</translation>
    </message>
    <message>
        <source>The answer above was cut before its end: the time-out or a size limit ended it.</source>
        <translation>Die obige Antwort wurde vor ihrem Ende abgeschnitten: durch das Zeitlimit oder eine Größengrenze.</translation>
    </message>
    <message>
        <source>No match: %1.</source>
        <translation>Kein Treffer: %1.</translation>
    </message>
    <message>
        <source>the registry holds no such name or object</source>
        <translation>die Registry kennt keinen solchen Namen und kein solches Objekt</translation>
    </message>
    <message>
        <source>The registry withholds this name: it is reserved, blocked or premium.</source>
        <translation>Die Registry hält diesen Namen zurück: Er ist reserviert, gesperrt oder ein Premium-Name.</translation>
    </message>
    <message>
        <source>No answer came.</source>
        <translation>Es kam keine Antwort.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check the network connection, the proxy settings, and whether the server is up, then try again.</source>
        <translation>Prüfen Sie die Netzwerkverbindung, die Proxy-Einstellungen und ob der Server läuft, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>No server answers for this query: the server list names none for it.</source>
        <translation>Kein Server antwortet für diese Abfrage: Die Serverliste nennt keinen dafür.</translation>
    </message>
    <message>
        <source>Choose a server in the Server box, or set a fallback server in the preferences.</source>
        <translation>Wählen Sie einen Server im Feld „Server“ oder legen Sie in den Einstellungen einen Ausweichserver fest.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <translation>Keine Antwort: %1.</translation>
    </message>
    <message>
        <source>The server limits how often it may be asked. Try again in a few minutes.</source>
        <translation>Der Server begrenzt, wie oft er gefragt werden darf. Versuchen Sie es in einigen Minuten erneut.</translation>
    </message>
    <message>
        <source>The lookup was stopped before an answer came.</source>
        <translation>Die Abfrage wurde gestoppt, bevor eine Antwort kam.</translation>
    </message>
    <message>
        <source>The query was not sent: %1</source>
        <translation>Die Abfrage wurde nicht gesendet: %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 — Kestova Pro</source>
        <extracomment>The main window&apos;s title while it shows a lookup; %1 the query as typed.</extracomment>
        <translation>%1 — Kestova Pro</translation>
    </message>
    <message>
        <source>Recent &amp;Queries</source>
        <translation>Letzte &amp;Abfragen</translation>
    </message>
    <message>
        <source>&amp;Watch List</source>
        <translation>Beobachtungs&amp;liste</translation>
    </message>
    <message>
        <source>Follow domain names: changes, expiries, a calendar of renewals</source>
        <translation>Domainnamen verfolgen: Änderungen, Abläufe, ein Kalender der Verlängerungen</translation>
    </message>
    <message>
        <source>&amp;Name Search</source>
        <translation>Na&amp;menssuche</translation>
    </message>
    <message>
        <source>Under which endings is a name still free?</source>
        <translation>Unter welchen Endungen ist ein Name noch frei?</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>Symbolleistentext ausblenden</translation>
    </message>
    <message>
        <source>Show Toolbar Text</source>
        <translation>Symbolleistentext einblenden</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Do you want to download version %1 ?</source>
        <extracomment>Asked when a newer version is out; %1 its version number, e.g. 2.1.5.</extracomment>
        <translation>Eine neuere Version von Kestova ist verfügbar.
Möchten Sie Version %1 herunterladen?</translation>
    </message>
    <message>
        <source>No queries yet</source>
        <translation>Noch keine Abfragen</translation>
    </message>
    <message>
        <source>%1 - %2 - %3, %4</source>
        <extracomment>An entry of File &gt; Recent Queries: %1 the query, %2 the server asked (or Smart), %3 the lookup&apos;s status, %4 the date and time it ran.</extracomment>
        <translation>%1 - %2 - %3, %4</translation>
    </message>
    <message>
        <source>%1 is watched already.</source>
        <extracomment>Status bar after Watch on the facts card; %1 a domain name.</extracomment>
        <translation>%1 wird bereits beobachtet.</translation>
    </message>
    <message>
        <source>%1 is on the watch list.</source>
        <translation>%1 steht auf der Beobachtungsliste.</translation>
    </message>
</context>
<context>
    <name>MainWindowClass</name>
    <message>
        <source>Kestova Pro</source>
        <translation>Kestova Pro</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Neues Fenster</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop the running request</source>
        <translation>Laufende Abfrage abbrechen</translation>
    </message>
    <message>
        <source>&amp;Batch Lookup...</source>
        <translation>S&amp;tapelabfrage...</translation>
    </message>
    <message>
        <source>&amp;Save Result...</source>
        <translation>Ergebnis &amp;speichern...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>Seite einrichten...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Clear Answer</source>
        <translation>Antwort leeren</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Protokoll leeren</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>Text der Symbolleiste ausblenden</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
</context>
<context>
    <name>NameSearch</name>
    <message>
        <source>The name has name servers in the DNS</source>
        <translation>Der Name hat Nameserver im DNS</translation>
    </message>
    <message>
        <source>The DNS gave no answer</source>
        <translation>Das DNS gab keine Antwort</translation>
    </message>
</context>
<context>
    <name>NameSearchTableModel</name>
    <message>
        <source>Available</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Registered (DNS)</source>
        <translation>Registriert (DNS)</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Kein Dienst</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>Unbekannt: vorerst abgelehnt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
</context>
<context>
    <name>NameSearchWindow</name>
    <message>
        <source>Name Search</source>
        <translation>Namenssuche</translation>
    </message>
    <message>
        <source>One name or several, separated by commas</source>
        <translation>Ein Name oder mehrere, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>A set of TLDs, or your own list such as com,net,org</source>
        <translation>Eine TLD-Gruppe oder Ihre eigene Liste wie com,net,org</translation>
    </message>
    <message>
        <source>&amp;TLDs:</source>
        <translation>&amp;TLDs:</translation>
    </message>
    <message>
        <source>Prefixes, as in get,try</source>
        <translation>Präfixe, z. B. get,try</translation>
    </message>
    <message>
        <source>Suffixes, as in hub,ly</source>
        <translation>Suffixe, z. B. hub,ly</translation>
    </message>
    <message>
        <source>Also:</source>
        <translation>Außerdem:</translation>
    </message>
    <message>
        <source>Ask the &amp;DNS first</source>
        <translation>&amp;Zuerst das DNS fragen</translation>
    </message>
    <message>
        <source>A name with name servers in the DNS is registered; its registry is not asked</source>
        <translation>Ein Name mit Nameservern im DNS ist registriert; seine Registry wird nicht gefragt</translation>
    </message>
    <message>
        <source>Only a&amp;vailable</source>
        <translation>Nur &amp;freie</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Sto&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Type a name to search.</source>
        <translation>Geben Sie einen Namen für die Suche ein.</translation>
    </message>
    <message>
        <source>No TLD to search: %1 names none.</source>
        <extracomment>Status of Name Search; %1 the preset or list the user typed.</extracomment>
        <translation>Keine TLD zu durchsuchen: %1 nennt keine.</translation>
    </message>
    <message>
        <source>Export the Names</source>
        <translation>Namen exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n names, %2 available</source>
        <extracomment>Status of a running Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>%1 von %n Namen, %2 frei</numerusform>
            <numerusform>%1 von %n Namen, %2 frei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n names, %2 available</source>
        <extracomment>Status of a stopped Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>Gestoppt: %1 von %n Namen, %2 frei</numerusform>
            <numerusform>Gestoppt: %1 von %n Namen, %2 frei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names, %1 available</source>
        <extracomment>Status after a Name Search; %n names checked, %1 available ones.</extracomment>
        <translation>
            <numerusform>%n Name, %1 frei</numerusform>
            <numerusform>%n Namen, %1 frei</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Lookups</source>
        <translation>Abfragen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Caption of a font button in Preferences &gt; Appearance; %1 the font family, %2 its size in points.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>, %1</source>
        <extracomment>Appended to a font button&apos;s caption; %1 the style letters B(old), I(talic), U(nderline), S(trike-out), kept as they are.</extracomment>
        <translation>, %1</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Forget every query in the history, and the answers kept for them?</source>
        <translation>Alle Abfragen im Verlauf und die dazu gespeicherten Antworten vergessen?</translation>
    </message>
    <message>
        <source>History Cleared</source>
        <translation>Verlauf gelöscht</translation>
    </message>
    <message>
        <source>History Not Cleared</source>
        <translation>Verlauf nicht gelöscht</translation>
    </message>
    <message>
        <source>&amp;Report command of watch list checks:</source>
        <translation>&amp;Meldebefehl für Prüfungen der Beobachtungsliste:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Run after each check of the Watch List window that has something to report, with the reports as JSON ({&quot;reports&quot;: [...]}) on its standard input. Words are split as a shell would, but no shell runs it.</source>
        <extracomment>Tool tip of the report command field; the JSON key &quot;reports&quot; stays as it is.</extracomment>
        <translation>Läuft nach jeder Prüfung im Fenster Beobachtungsliste, die etwas zu melden hat, und erhält die Meldungen als JSON ({&quot;reports&quot;: [...]}) auf seiner Standardeingabe. Die Wörter werden wie von einer Shell getrennt, aber es läuft keine Shell.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialogClass</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Preference pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Enable automatic update check at startup</source>
        <translation>Beim Start automatisch nach Updates suchen</translation>
    </message>
    <message>
        <source>Server timeout:</source>
        <translation>Server-Zeitlimit:</translation>
    </message>
    <message>
        <source>Server timeout in seconds</source>
        <translation>Server-Zeitlimit in Sekunden</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Answer again from the cache for:</source>
        <translation>Antworten aus dem Cache wiederverwenden für:</translation>
    </message>
    <message>
        <source>How long an answer is given again without asking the server; 0 turns the cache off. Shift with Go always asks the server.</source>
        <translation>Wie lange eine Antwort erneut gezeigt wird, ohne den Server zu fragen; 0 schaltet den Cache aus. Umschalt mit „Los“ fragt immer den Server.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Forgets the queries run so far and the answers stored for them.</source>
        <translation>Vergisst die bisherigen Abfragen und die dazu gespeicherten Antworten.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Verlauf löschen</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Server Response Header:</source>
        <translation>Kopf der Serverantwort:</translation>
    </message>
    <message>
        <source>Server response header text colour</source>
        <translation>Textfarbe des Kopfs der Serverantwort</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Server response header background colour</source>
        <translation>Hintergrundfarbe des Kopfs der Serverantwort</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Server response header font</source>
        <translation>Schrift des Kopfs der Serverantwort</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Server response header example</source>
        <translation>Beispiel für den Kopf der Serverantwort</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Server Response Content:</source>
        <translation>Inhalt der Serverantwort:</translation>
    </message>
    <message>
        <source>Server response content text colour</source>
        <translation>Textfarbe des Inhalts der Serverantwort</translation>
    </message>
    <message>
        <source>Server response content background colour</source>
        <translation>Hintergrundfarbe des Inhalts der Serverantwort</translation>
    </message>
    <message>
        <source>Server response content font</source>
        <translation>Schrift des Inhalts der Serverantwort</translation>
    </message>
    <message>
        <source>Server response content example</source>
        <translation>Beispiel für den Inhalt der Serverantwort</translation>
    </message>
    <message>
        <source>Log Information Message:</source>
        <translation>Protokoll – Informationen:</translation>
    </message>
    <message>
        <source>Log information message colour</source>
        <translation>Farbe der Informationen im Protokoll</translation>
    </message>
    <message>
        <source>Log information message font</source>
        <translation>Schrift der Informationen im Protokoll</translation>
    </message>
    <message>
        <source>Log information message example</source>
        <translation>Beispiel für Informationen im Protokoll</translation>
    </message>
    <message>
        <source>Log Warnings:</source>
        <translation>Protokoll – Warnungen:</translation>
    </message>
    <message>
        <source>Log warning colour</source>
        <translation>Farbe der Warnungen im Protokoll</translation>
    </message>
    <message>
        <source>Log warning font</source>
        <translation>Schrift der Warnungen im Protokoll</translation>
    </message>
    <message>
        <source>Log warning example</source>
        <translation>Beispiel für Warnungen im Protokoll</translation>
    </message>
    <message>
        <source>Log Error Messages:</source>
        <translation>Protokoll – Fehler:</translation>
    </message>
    <message>
        <source>Log error message colour</source>
        <translation>Farbe der Fehlermeldungen im Protokoll</translation>
    </message>
    <message>
        <source>Log error message font</source>
        <translation>Schrift der Fehlermeldungen im Protokoll</translation>
    </message>
    <message>
        <source>Log error message example</source>
        <translation>Beispiel für Fehlermeldungen im Protokoll</translation>
    </message>
    <message>
        <source>WhoIs Servers</source>
        <translation>WhoIs-Server</translation>
    </message>
    <message>
        <source>Current WhoIs Servers Configuration Date:</source>
        <translation>Stand der aktuellen WhoIs-Serverkonfiguration:</translation>
    </message>
    <message>
        <source>Current WhoIs servers configuration date</source>
        <translation>Stand der aktuellen WhoIs-Serverkonfiguration</translation>
    </message>
    <message>
        <source>Fallback WhoIs Server:</source>
        <translation>Ersatz-WhoIs-Server:</translation>
    </message>
    <message>
        <source>Fallback WhoIs server</source>
        <translation>Ersatz-WhoIs-Server</translation>
    </message>
    <message>
        <source>Use fallback server exclusively</source>
        <translation>Ausschließlich den Ersatzserver verwenden</translation>
    </message>
    <message>
        <source>Start Configuration Update</source>
        <translation>Konfiguration aktualisieren</translation>
    </message>
</context>
<context>
    <name>ProtocolOrder</name>
    <message>
        <source>RDAP only, although WHOIS was chosen: the registry of .%1 runs no WHOIS service</source>
        <translation>Nur RDAP, obwohl WHOIS gewählt wurde: Die Registry von .%1 betreibt keinen WHOIS-Dienst</translation>
    </message>
    <message>
        <source>RDAP only: the registry of .%1 runs no WHOIS service</source>
        <translation>Nur RDAP: Die Registry von .%1 betreibt keinen WHOIS-Dienst</translation>
    </message>
    <message>
        <source>RDAP only, as chosen</source>
        <translation>Nur RDAP, wie gewählt</translation>
    </message>
    <message>
        <source>WHOIS first: .%1 is a country-code top-level domain</source>
        <extracomment>Log line; %1 a top-level domain without its dot, e.g. &quot;de&quot;.</extracomment>
        <translation>WHOIS zuerst: .%1 ist eine länderspezifische Top-Level-Domain</translation>
    </message>
    <message>
        <source>RDAP first: .%1 is a generic top-level domain with an RDAP service</source>
        <translation>RDAP zuerst: .%1 ist eine generische Top-Level-Domain mit RDAP-Dienst</translation>
    </message>
    <message>
        <source>RDAP first: its regional registry has an RDAP service</source>
        <translation>RDAP zuerst: Die regionale Registry hat einen RDAP-Dienst</translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy %1 is neither socks5://host:port nor http://host:port.</source>
        <extracomment>%1 the proxy as the user gave it. socks5://host:port and http://host:port are forms to keep.</extracomment>
        <translation>Der Proxy %1 ist weder socks5://host:port noch http://host:port.</translation>
    </message>
    <message>
        <source>The proxy %1 names no host.</source>
        <translation>Der Proxy %1 nennt keinen Host.</translation>
    </message>
    <message>
        <source>The proxy %1 has a path; give only host and port.</source>
        <translation>Der Proxy %1 hat einen Pfad; geben Sie nur Host und Port an.</translation>
    </message>
    <message>
        <source>The proxy port of %1 is out of range.</source>
        <translation>Der Proxy-Port von %1 liegt außerhalb des gültigen Bereichs.</translation>
    </message>
</context>
<context>
    <name>ProxyPassword</name>
    <message>
        <source>No keyring (the desktop&apos;s Secret Service) is running, so the proxy password is not stored anywhere: it is asked for once each time the program starts.</source>
        <translation>Es läuft kein Schlüsselbund (der Secret Service des Desktops), daher wird das Proxy-Passwort nirgends gespeichert: Es wird bei jedem Programmstart einmal abgefragt.</translation>
    </message>
    <message>
        <source>no keyring</source>
        <translation>kein Schlüsselbund</translation>
    </message>
    <message>
        <source>The keyring holds no password for this proxy.</source>
        <translation>Der Schlüsselbund enthält kein Passwort für diesen Proxy.</translation>
    </message>
</context>
<context>
    <name>QAbstractSocket</name>
    <message>
        <source>Socket operation timed out</source>
        <translation>Zeitüberschreitung bei Socket-Operation</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host nicht gefunden</translation>
    </message>
</context>
<context>
    <name>QNativeSocketEngine</name>
    <message>
        <source>Connection refused</source>
        <translation>Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Netzwerk nicht erreichbar</translation>
    </message>
    <message>
        <source>Host unreachable</source>
        <translation>Host nicht erreichbar</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Proxy password</source>
        <translation>Proxy-Passwort</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Passwort für %1:</translation>
    </message>
    <message>
        <source>Kestova Pro</source>
        <translation>Kestova Pro</translation>
    </message>
</context>
<context>
    <name>RdapClient</name>
    <message>
        <source>only HTTPS addresses are followed</source>
        <translation>nur HTTPS-Adressen wird gefolgt</translation>
    </message>
    <message>
        <source>Not an RDAP address: %1</source>
        <translation>Keine RDAP-Adresse: %1</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Anfrage abgebrochen</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 ms</source>
        <translation>Keine Antwort von %1 innerhalb von %2 ms</translation>
    </message>
    <message>
        <source>Redirect from %1 to %2 not followed: %3</source>
        <translation>Umleitung von %1 nach %2 nicht verfolgt: %3</translation>
    </message>
    <message numerus="yes">
        <source>More than %n redirects, the last to %1</source>
        <translation>
            <numerusform>Mehr als %n Umleitung, die letzte nach %1</numerusform>
            <numerusform>Mehr als %n Umleitungen, die letzte nach %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>Gestoppt, bevor %1 gefragt wurde</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read: %2</source>
        <translation>Die Antwort von %1 konnte nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>RdapRenderer</name>
    <message>
        <source>Registered</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Last Changed</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>RDAP Database Updated</source>
        <translation>RDAP-Datenbank aktualisiert</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Re-registered</source>
        <translation>Neu registriert</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>Reinstated</source>
        <translation>Wiederhergestellt</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Entsperrt</translation>
    </message>
    <message>
        <source>[answer cut after %1 lines]</source>
        <extracomment>Ends an RDAP answer shown as text that was too long; %1 the number of lines kept.</extracomment>
        <translation>[Antwort nach %1 Zeilen abgeschnitten]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>An event of an RDAP answer; %1 its date, %2 who acted (a registrar&apos;s name or handle).</extracomment>
        <translation>%1 durch %2</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name Server</source>
        <translation>Nameserver</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
    </message>
    <message>
        <source> (reason: %1)</source>
        <translation> (Grund: %1)</translation>
    </message>
    <message>
        <source> [%1]</source>
        <translation> [%1]</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Geschwärzt</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entität</translation>
    </message>
    <message>
        <source>Entity (%1)</source>
        <translation>Entität (%1)</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>[further entities not shown]</source>
        <translation>[weitere Entitäten nicht angezeigt]</translation>
    </message>
    <message>
        <source>%1 (IANA ID %2)</source>
        <extracomment>%1 a registrar&apos;s name, %2 its IANA number.</extracomment>
        <translation>%1 (IANA-ID %2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Domainname</translation>
    </message>
    <message>
        <source>Domain Name (Unicode)</source>
        <translation>Domainname (Unicode)</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Handle</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netz</translation>
    </message>
    <message>
        <source>CIDR</source>
        <translation>CIDR</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Parent Handle</source>
        <translation>Übergeordnetes Handle</translation>
    </message>
    <message>
        <source>AS Number</source>
        <translation>AS-Nummer</translation>
    </message>
    <message>
        <source>WHOIS Server</source>
        <translation>WHOIS-Server</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>signiert</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>nicht signiert</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: %1 at byte %2</source>
        <extracomment>%1 the JSON parser&apos;s error (from Qt), %2 the byte offset where it found it.</extracomment>
        <translation>Fehlerhafte RDAP-Antwort: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: not a JSON object</source>
        <translation>Fehlerhafte RDAP-Antwort: kein JSON-Objekt</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: no object class and no search results</source>
        <translation>Fehlerhafte RDAP-Antwort: keine Objektklasse und keine Suchergebnisse</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>ReferralPolicy</name>
    <message>
        <source>the address of %1 could not be looked up in time</source>
        <extracomment>Why a referral is not followed; %1 a server&apos;s host name.</extracomment>
        <translation>die Adresse von %1 konnte nicht rechtzeitig ermittelt werden</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4)</source>
        <extracomment>Why a referral is not followed; %1 an address, %2 a special-use range (e.g. 10.0.0.0/8), %3 its name (e.g. Private-Use), %4 the RFC that sets it aside (e.g. RFC 1918).</extracomment>
        <translation>%1 liegt in %2, %3 (%4)</translation>
    </message>
    <message>
        <source>port %1 is not the HTTPS port 443</source>
        <translation>Port %1 ist nicht der HTTPS-Port 443</translation>
    </message>
    <message>
        <source>port %1 is not a WHOIS port (43 or 4321)</source>
        <translation>Port %1 ist kein WHOIS-Port (43 oder 4321)</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>the report command is empty</source>
        <translation>der Meldebefehl ist leer</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>%1 did not end within %2 s and was stopped</source>
        <translation>%1 endete nicht innerhalb von %2 s und wurde gestoppt</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 the report command&apos;s program.</extracomment>
        <translation>%1 ist abgestürzt</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 endete mit Status %2</translation>
    </message>
    <message>
        <source>the report command of the last check is still running</source>
        <translation>der Meldebefehl der letzten Prüfung läuft noch</translation>
    </message>
</context>
<context>
    <name>RequestStatus</name>
    <message>
        <source>Server being asked</source>
        <translation>Gefragter Server</translation>
    </message>
    <message>
        <source>Time since the request began</source>
        <translation>Zeit seit Beginn der Anfrage</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds since a lookup began, in the status bar; %1 a number such as 12.3.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Request running</source>
        <translation>Anfrage läuft</translation>
    </message>
    <message>
        <source>Starting the request…</source>
        <translation>Anfrage wird gestartet…</translation>
    </message>
    <message>
        <source>Asking %1…</source>
        <extracomment>Status bar during a lookup; %1 the server&apos;s host name.</extracomment>
        <translation>%1 wird gefragt…</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s, as %1 asked, before asking again…</source>
        <extracomment>Status bar while a server makes us wait; %n seconds, %1 the server&apos;s host name.</extracomment>
        <translation>
            <numerusform>Warte %n s, wie von %1 verlangt, bevor erneut gefragt wird…</numerusform>
            <numerusform>Warte %n s, wie von %1 verlangt, bevor erneut gefragt wird…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoutingReport</name>
    <message>
        <source>Show on Map</source>
        <translation>Auf Karte zeigen</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;City:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Stadt:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Region:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Region:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Country:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Land:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Longitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Längengrad:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Latitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Breitengrad:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The IP address &lt;b&gt;%1&lt;/b&gt; is part of the network prefix &lt;b&gt;%2&lt;/b&gt; whose origin autonomous system is &lt;b&gt;%3&lt;/b&gt;.</source>
        <translation>Die IP-Adresse &lt;b&gt;%1&lt;/b&gt; gehört zum Netzpräfix &lt;b&gt;%2&lt;/b&gt;, dessen Ursprungs-AS &lt;b&gt;%3&lt;/b&gt; ist.</translation>
    </message>
    <message>
        <source>The best point of lawful intercept is within the facilities of &lt;b&gt;</source>
        <translation>Der beste Punkt für eine rechtmäßige Überwachung liegt in den Einrichtungen von &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;.</source>
        <translation>&lt;/b&gt;.</translation>
    </message>
</context>
<context>
    <name>SearchCommand</name>
    <message>
        <source>No TLD to search: %1 names none.</source>
        <translation>Keine TLD zu durchsuchen: %1 nennt keine.</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n name(s) on %1 registry back-end(s); %2 need no query; at most about %3 when the DNS knows none of them
</source>
        <translation>
            <numerusform>kestova-whois: %n Name bei %1 Registry-Backend(s); %2 brauchen keine Abfrage; höchstens etwa %3, wenn das DNS keinen davon kennt
</numerusform>
            <numerusform>kestova-whois: %n Namen bei %1 Registry-Backend(s); %2 brauchen keine Abfrage; höchstens etwa %3, wenn das DNS keinen davon kennt
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchOptions</name>
    <message>
        <source>Ask under which TLDs each LABEL (comma-separated) is still free; rows stream as they come. Exits with 0 when some name is available, else 1.</source>
        <translation>Fragen, unter welchen TLDs jedes LABEL (durch Kommas getrennt) noch frei ist; die Zeilen erscheinen, sobald sie vorliegen. Endet mit 0, wenn ein Name frei ist, sonst mit 1.</translation>
    </message>
    <message>
        <source>LABELS</source>
        <translation>LABELS</translation>
    </message>
    <message>
        <source>The TLDs of a search: a preset (popular, the default; tech; country; generic; all; or one of your own) or a list such as com,net,org.</source>
        <translation>Die TLDs einer Suche: eine Vorgabe (popular, der Standard; tech; country; generic; all; oder eine eigene) oder eine Liste wie com,net,org.</translation>
    </message>
    <message>
        <source>PRESET|LIST</source>
        <translation>PRESET|LIST</translation>
    </message>
    <message>
        <source>Also search each label with these prefixes, as in get,try.</source>
        <translation>Jedes Label zusätzlich mit diesen Präfixen suchen, z. B. get,try.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Also search each label with these suffixes, as in hub,ly.</source>
        <translation>Jedes Label zusätzlich mit diesen Suffixen suchen, z. B. hub,ly.</translation>
    </message>
    <message>
        <source>Show only the names of a search that are available.</source>
        <translation>Nur die freien Namen einer Suche anzeigen.</translation>
    </message>
    <message>
        <source>Ask the registry of every name of a search; without it, a name with name servers in the DNS counts as registered and its registry is not asked.</source>
        <translation>Die Registry jedes Namens einer Suche fragen; ohne diese Option gilt ein Name mit Nameservern im DNS als registriert und seine Registry wird nicht gefragt.</translation>
    </message>
    <message>
        <source>--search takes its labels as its value, not as a query.</source>
        <translation>--search nimmt seine Labels als Wert, nicht als Abfrage.</translation>
    </message>
    <message>
        <source>--search cannot be combined with --%1.</source>
        <translation>--search kann nicht mit --%1 kombiniert werden.</translation>
    </message>
    <message>
        <source>--search needs at least one label.</source>
        <translation>--search braucht mindestens ein Label.</translation>
    </message>
    <message>
        <source>--tlds is empty.</source>
        <translation>--tlds ist leer.</translation>
    </message>
    <message>
        <source>The format of a search must be text, csv, jsonl or json.</source>
        <translation>Das Format einer Suche muss text, csv, jsonl oder json sein.</translation>
    </message>
</context>
<context>
    <name>SearchProgress</name>
    <message>
        <source>%1 %2</source>
        <extracomment>One count of the name search&apos;s progress; %1 a number, %2 a verdict as the CSV writes it (not translated).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1/%2 names (%3), %4/s, %5 left</source>
        <translation>%1/%2 Namen (%3), %4/s, Restzeit %5</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>unbekannt</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The port &quot;%1&quot; is no number from 1 to 65535.</source>
        <translation>Der Port „%1“ ist keine Zahl von 1 bis 65535.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; lacks the closing bracket of its IPv6 address.</source>
        <translation>Dem Server „%1“ fehlt die schließende Klammer seiner IPv6-Adresse.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has text after its bracketed address that is no port.</source>
        <translation>Der Server „%1“ hat nach seiner Adresse in Klammern Text, der kein Port ist.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in brackets is no IPv6 address.</source>
        <translation>„%1“ in Klammern ist keine IPv6-Adresse.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has more than one colon; write an IPv6 address with a port in brackets, as in [2001:db8::1]:43.</source>
        <translation>Der Server „%1“ hat mehr als einen Doppelpunkt; schreiben Sie eine IPv6-Adresse mit Port in eckigen Klammern, wie in [2001:db8::1]:43.</translation>
    </message>
    <message>
        <source>The server name is empty.</source>
        <translation>Der Servername ist leer.</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>Gestoppt, bevor %1 gefragt wurde</translation>
    </message>
</context>
<context>
    <name>ServerListChoice</name>
    <message>
        <source>Cannot use the server list %1: %2</source>
        <translation>Die Serverliste %1 kann nicht verwendet werden: %2</translation>
    </message>
</context>
<context>
    <name>ServerListDocument</name>
    <message>
        <source>the document has a document type declaration</source>
        <translation>das Dokument hat eine Dokumenttyp-Deklaration</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>das Dokument ist zu tief verschachtelt</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>das Dokument verweist auf eine nicht deklarierte Entität</translation>
    </message>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>das Dokument ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
</context>
<context>
    <name>ServerListLocation</name>
    <message>
        <source>The server list %1 cannot be read (%2) and could not be moved aside.</source>
        <extracomment>%1 the server list file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Die Serverliste %1 kann nicht gelesen werden (%2) und konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The server list %1 could not be read (%2). It was moved to %3 and the list %4 is used instead.</source>
        <extracomment>%1 the unreadable file&apos;s path, %2 why, %3 where it was moved, %4 the list used instead.</extracomment>
        <translation>Die Serverliste %1 konnte nicht gelesen werden (%2). Sie wurde nach %3 verschoben, und stattdessen wird die Liste %4 verwendet.</translation>
    </message>
</context>
<context>
    <name>ServerListReader</name>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>das Dokument ist größer als %1 Bytes</translation>
    </message>
    <message>
        <source>the document has a document type declaration</source>
        <translation>das Dokument hat eine Dokumenttyp-Deklaration</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>das Dokument verweist auf eine nicht deklarierte Entität</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>das Dokument ist zu tief verschachtelt</translation>
    </message>
</context>
<context>
    <name>ServerListUpdateDialogClass</name>
    <message>
        <source>Checking for Servers List Updates</source>
        <translation>Suche nach Updates der Serverliste</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>Suche nach Updates....</translation>
    </message>
</context>
<context>
    <name>ShellWords</name>
    <message>
        <source>the command has an unterminated single quote</source>
        <translation>im Befehl ist ein einfaches Anführungszeichen nicht geschlossen</translation>
    </message>
    <message>
        <source>the command has an unterminated double quote</source>
        <translation>im Befehl ist ein doppeltes Anführungszeichen nicht geschlossen</translation>
    </message>
    <message>
        <source>the command ends in a backslash</source>
        <translation>der Befehl endet mit einem Backslash</translation>
    </message>
</context>
<context>
    <name>SmartResolver</name>
    <message>
        <source>The top-level domain .%1 has left the root zone: no name under it exists any more, and no registry answers for it.</source>
        <translation>Die Top-Level-Domain .%1 wurde aus der Root-Zone entfernt: Kein Name darunter existiert mehr, und keine Registry antwortet für sie.</translation>
    </message>
    <message>
        <source>local answer</source>
        <translation>lokale Antwort</translation>
    </message>
    <message>
        <source>%1 does not answer for this query: %2</source>
        <translation>%1 antwortet nicht für diese Abfrage: %2</translation>
    </message>
    <message>
        <source>The RDAP service gave no usable answer</source>
        <translation>Der RDAP-Dienst gab keine verwertbare Antwort</translation>
    </message>
</context>
<context>
    <name>SocketConnector</name>
    <message>
        <source>Stopped while connecting to %1</source>
        <translation>Beim Verbinden mit %1 gestoppt</translation>
    </message>
</context>
<context>
    <name>SpecialUse</name>
    <message>
        <source>&quot;this network&quot; addresses</source>
        <translation>Adressen für „dieses Netz“</translation>
    </message>
    <message>
        <source>private-use address space</source>
        <translation>privater Adressraum</translation>
    </message>
    <message>
        <source>shared address space for carrier-grade NAT</source>
        <translation>gemeinsamer Adressraum für Carrier-Grade-NAT</translation>
    </message>
    <message>
        <source>loopback addresses</source>
        <translation>Loopback-Adressen</translation>
    </message>
    <message>
        <source>link-local addresses</source>
        <translation>Link-Local-Adressen</translation>
    </message>
    <message>
        <source>IETF protocol assignments</source>
        <translation>IETF-Protokollzuweisungen</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-1)</source>
        <translation>Dokumentationsadressen (TEST-NET-1)</translation>
    </message>
    <message>
        <source>benchmarking addresses</source>
        <translation>Adressen für Benchmarks</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-2)</source>
        <translation>Dokumentationsadressen (TEST-NET-2)</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-3)</source>
        <translation>Dokumentationsadressen (TEST-NET-3)</translation>
    </message>
    <message>
        <source>multicast addresses</source>
        <translation>Multicast-Adressen</translation>
    </message>
    <message>
        <source>the limited broadcast address</source>
        <translation>die eingeschränkte Broadcast-Adresse</translation>
    </message>
    <message>
        <source>reserved address space</source>
        <translation>reservierter Adressraum</translation>
    </message>
    <message>
        <source>the unspecified address</source>
        <translation>die unspezifizierte Adresse</translation>
    </message>
    <message>
        <source>the loopback address</source>
        <translation>die Loopback-Adresse</translation>
    </message>
    <message>
        <source>discard-only addresses</source>
        <translation>Adressen nur zum Verwerfen</translation>
    </message>
    <message>
        <source>documentation addresses</source>
        <translation>Dokumentationsadressen</translation>
    </message>
    <message>
        <source>unique local addresses</source>
        <translation>eindeutige lokale Adressen</translation>
    </message>
    <message>
        <source>deprecated site-local addresses</source>
        <translation>veraltete standortlokale Adressen</translation>
    </message>
    <message>
        <source>a reserved AS number</source>
        <translation>eine reservierte AS-Nummer</translation>
    </message>
    <message>
        <source>AS_TRANS, the stand-in for 32-bit AS numbers</source>
        <translation>AS_TRANS, der Platzhalter für 32-Bit-AS-Nummern</translation>
    </message>
    <message>
        <source>AS numbers for documentation</source>
        <translation>AS-Nummern für Dokumentation</translation>
    </message>
    <message>
        <source>private-use AS numbers</source>
        <translation>AS-Nummern für private Nutzung</translation>
    </message>
    <message>
        <source>%1 is %2 (%3). No registry holds it, so no server is asked.</source>
        <translation>%1 ist %2 (%3). Keine Registry verwaltet sie, daher wird kein Server gefragt.</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4). No registry holds it, so no server is asked.</source>
        <translation>%1 liegt in %2, %3 (%4). Keine Registry verwaltet sie, daher wird kein Server gefragt.</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Status: %1</source>
        <extracomment>Spoken name of the facts card&apos;s status badge; %1 the status, e.g. Registered.</extracomment>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registriert</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Frei</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reserviert</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>Unbekannt: vorerst abgelehnt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 cannot be written: the file is read-only (%2)</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei ist schreibgeschützt (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>StoreHousekeeping</name>
    <message>
        <source>the time of the last housekeeping is missing</source>
        <translation>der Zeitpunkt der letzten Wartung fehlt</translation>
    </message>
</context>
<context>
    <name>StorePreparation</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Der Ordner von %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be used and could not be moved aside: %2</source>
        <extracomment>%1 the database file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>Die Datenbank %1 ist nicht verwendbar und konnte nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>The database of answers and history %1 could not be read (%2). It was moved to %3 and a new one was started.</source>
        <translation>Die Datenbank der Antworten und des Verlaufs %1 konnte nicht gelesen werden (%2). Sie wurde nach %3 verschoben, und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>The database of answers and history %1 was written by a newer version of Kestova Pro (version %2 of its tables; this one knows up to %3). It was moved to %4 and a new one was started.</source>
        <translation>Die Datenbank der Antworten und des Verlaufs %1 wurde von einer neueren Version von Kestova Pro geschrieben (Version %2 ihrer Tabellen; diese kennt bis %3). Sie wurde nach %4 verschoben, und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The database %1 could not be brought up to date: %2</source>
        <translation>Die Datenbank %1 konnte nicht aktualisiert werden: %2</translation>
    </message>
</context>
<context>
    <name>SynopsisComposer</name>
    <message>
        <source>There is no synopsis data.</source>
        <translation>Es gibt keine Übersichtsdaten.</translation>
    </message>
    <message>
        <source>E-MAIL</source>
        <translation>E-MAIL</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>ROUTING</source>
        <translation>ROUTING</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>STANDORT</translation>
    </message>
    <message>
        <source>INTERCEPT</source>
        <translation>ÜBERWACHUNG</translation>
    </message>
    <message>
        <source>Multiple mail exchangers were found for the e-mail address &lt;b&gt;</source>
        <translation>Für die E-Mail-Adresse wurden mehrere Mail-Exchanger gefunden: &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;. All the records will be listed below, but only the mail exchanger with the highest preference (&lt;b&gt;</source>
        <translation>&lt;/b&gt;. Alle Einträge werden unten aufgeführt, aber nur der Mail-Exchanger mit der höchsten Priorität (&lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;) will be used for the analysis.</source>
        <translation>&lt;/b&gt;) wird für die Analyse verwendet.</translation>
    </message>
    <message>
        <source>One mail exchanger was found for the e-mail address &lt;b&gt;</source>
        <translation>Für die E-Mail-Adresse wurde ein Mail-Exchanger gefunden: &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;.</source>
        <translation>&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Mail Exchangers (DNS MX records) for &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</source>
        <translation>&lt;br /&gt;Mail-Exchanger (DNS-MX-Einträge) für &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Hostname&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Hostname&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;IP Address&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;IP-Adresse&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;Preference&lt;br /&gt;(lower = more specific)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;Priorität&lt;br /&gt;(niedriger = spezifischer)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;A-record only&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;nur A-Eintrag&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; did not resolve: DNS holds no address record for it.</source>
        <translation>Der Name &lt;b&gt;%1&lt;/b&gt; wurde nicht aufgelöst: Das DNS enthält keinen Adresseintrag dafür.</translation>
    </message>
    <message>
        <source>Multiple DNS address records were found for the hostname &lt;b&gt;%1&lt;/b&gt;. </source>
        <translation>Für den Hostnamen &lt;b&gt;%1&lt;/b&gt; wurden mehrere DNS-Adresseinträge gefunden. </translation>
    </message>
    <message>
        <source>All the records will be listed below, but the first record (&lt;b&gt;%1&lt;/b&gt;) will be used for the analysis.</source>
        <translation>Alle Einträge werden unten aufgeführt, aber der erste Eintrag (&lt;b&gt;%1&lt;/b&gt;) wird für die Analyse verwendet.</translation>
    </message>
    <message>
        <source>One DNS address record was found for the hostname &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;).</source>
        <translation>Für den Hostnamen &lt;b&gt;%1&lt;/b&gt; wurde ein DNS-Adresseintrag gefunden (&lt;b&gt;%2&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Forward DNS (A-records)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Forward-DNS (A-Einträge)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Reverse DNS (PTR-record)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Reverse-DNS (PTR-Eintrag)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Name&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternativer Name&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Names&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternative Namen&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>No routing data for &lt;b&gt;%1&lt;/b&gt;: the routing service %2 could not be asked (%3).</source>
        <translation>Keine Routing-Daten für &lt;b&gt;%1&lt;/b&gt;: Der Routing-Dienst %2 konnte nicht gefragt werden (%3).</translation>
    </message>
</context>
<context>
    <name>SynopsisRequest</name>
    <message>
        <source>There is currently no mail server associated
with </source>
        <translation>Derzeit ist kein Mailserver verknüpft
mit </translation>
    </message>
</context>
<context>
    <name>SynopsisWidget</name>
    <message>
        <source>Kestova Pro</source>
        <translation>Kestova Pro</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Eine Übersicht wird erstellt, wenn Sie eine Abfrage ausführen.</translation>
    </message>
</context>
<context>
    <name>SynopsisWidgetClass</name>
    <message>
        <source>Generating synopsis...</source>
        <translation>Übersicht wird erstellt...</translation>
    </message>
    <message>
        <source>Synopsis progress</source>
        <translation>Fortschritt der Übersicht</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Eine Übersicht wird erstellt, sobald Sie eine Abfrage ausführen.</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Übersicht</translation>
    </message>
</context>
<context>
    <name>SynopsisWorker</name>
    <message>
        <source>The previous synopsis is still stopping; trace again to generate one.</source>
        <translation>Die vorige Übersicht wird noch beendet; führen Sie die Abfrage erneut aus, um eine zu erstellen.</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Eine Übersicht wird erstellt, wenn Sie eine Abfrage ausführen.</translation>
    </message>
    <message>
        <source>Generating synopsis...</source>
        <translation>Übersicht wird erstellt...</translation>
    </message>
    <message>
        <source>Generating e-mail synopsis...</source>
        <translation>E-Mail-Übersicht wird erstellt...</translation>
    </message>
    <message>
        <source>Generating DNS synopsis...</source>
        <translation>DNS-Übersicht wird erstellt...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Generating routing synopsis...</source>
        <translation>Routing-Übersicht wird erstellt...</translation>
    </message>
    <message>
        <source>Generating intercept synopsis...</source>
        <translation>Überwachungs-Übersicht wird erstellt...</translation>
    </message>
</context>
<context>
    <name>TerminalPrompt</name>
    <message>
        <source>Password for %1: </source>
        <translation>Passwort für %1: </translation>
    </message>
</context>
<context>
    <name>TldRouting</name>
    <message>
        <source>No name before the TLD</source>
        <translation>Kein Name vor der TLD</translation>
    </message>
    <message>
        <source>Not a valid international name</source>
        <translation>Kein gültiger internationaler Name</translation>
    </message>
    <message>
        <source>The name holds characters a domain name cannot</source>
        <translation>Der Name enthält Zeichen, die ein Domainname nicht enthalten kann</translation>
    </message>
    <message>
        <source>A name cannot start or end with a hyphen</source>
        <translation>Ein Name kann nicht mit einem Bindestrich beginnen oder enden</translation>
    </message>
    <message>
        <source>Hyphens in the third and fourth place are kept for encoded names</source>
        <translation>Bindestriche an dritter und vierter Stelle sind kodierten Namen vorbehalten</translation>
    </message>
    <message>
        <source>The TLD has left the root zone</source>
        <translation>Die TLD wurde aus der Root-Zone entfernt</translation>
    </message>
    <message>
        <source>No such TLD in the root zone</source>
        <translation>Keine solche TLD in der Root-Zone</translation>
    </message>
    <message>
        <source>The TLD takes no registrations</source>
        <translation>Die TLD nimmt keine Registrierungen an</translation>
    </message>
    <message>
        <source>No WHOIS server or RDAP service answers for the TLD</source>
        <translation>Kein WHOIS-Server und kein RDAP-Dienst antwortet für die TLD</translation>
    </message>
</context>
<context>
    <name>UpgradeDialogClass</name>
    <message>
        <source>Kestova Pro 2.0</source>
        <translation>Kestova Pro 2.0</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.&lt;br&gt;Do you want to download version 2.0 ?</source>
        <translation>Eine neuere Version von Kestova ist verfügbar.&lt;br&gt;Möchten Sie Version 2.0 herunterladen?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
</context>
<context>
    <name>VersionChecker</name>
    <message>
        <source>%1 is no web address</source>
        <translation>%1 ist keine Webadresse</translation>
    </message>
    <message>
        <source>the server answered HTTP status %1</source>
        <translation>der Server antwortete mit HTTP-Status %1</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>der Server gab keine verwertbare Antwort</translation>
    </message>
    <message>
        <source>more than %1 redirects</source>
        <translation>mehr als %1 Umleitungen</translation>
    </message>
    <message>
        <source>the answer named no version</source>
        <translation>die Antwort nannte keine Version</translation>
    </message>
    <message numerus="yes">
        <source>no answer came within %n seconds</source>
        <translation>
            <numerusform>innerhalb von %n Sekunde kam keine Antwort</numerusform>
            <numerusform>innerhalb von %n Sekunden kam keine Antwort</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>%1: added
</source>
        <translation>%1: hinzugefügt
</translation>
    </message>
    <message>
        <source>%1: removed
</source>
        <translation>%1: entfernt
</translation>
    </message>
    <message>
        <source>%1: already watched
</source>
        <translation>%1: wird bereits beobachtet
</translation>
    </message>
    <message>
        <source>kestova-whois: the watch list is empty; add a name with &quot;kestova-whois --watch add NAME&quot;
</source>
        <translation>kestova-whois: Die Beobachtungsliste ist leer; fügen Sie einen Namen mit &quot;kestova-whois --watch add NAME&quot; hinzu
</translation>
    </message>
    <message>
        <source>the watch list cannot be read: %1</source>
        <translation>die Beobachtungsliste kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>  (expiry entered by you)</source>
        <translation>  (Ablaufdatum von Ihnen eingegeben)</translation>
    </message>
    <message>
        <source>%1: expires today (%2)
</source>
        <translation>%1: läuft heute ab (%2)
</translation>
    </message>
    <message>
        <source>%1: expires in 1 day (%2)
</source>
        <translation>%1: läuft in 1 Tag ab (%2)
</translation>
    </message>
    <message>
        <source>%1: not checked: %2
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %2 why the lookup failed.</extracomment>
        <translation>%1: nicht geprüft: %2
</translation>
    </message>
    <message>
        <source>kestova-whois: %1 is no date; give it as YYYY-MM-DD
</source>
        <translation>kestova-whois: %1 ist kein Datum; geben Sie es als YYYY-MM-DD an
</translation>
    </message>
    <message>
        <source>%1: expiry entered by you cleared
</source>
        <translation>%1: von Ihnen eingegebenes Ablaufdatum gelöscht
</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you
</source>
        <translation>%1: läuft am %2 ab, von Ihnen eingegeben
</translation>
    </message>
    <message>
        <source>kestova-whois: the report command failed: %1
</source>
        <translation>kestova-whois: Der Meldebefehl ist fehlgeschlagen: %1
</translation>
    </message>
    <message>
        <source>the watch list cannot be opened: %1</source>
        <translation>die Beobachtungsliste kann nicht geöffnet werden: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: expired %n days ago (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1: vor %n Tag abgelaufen (%2)
</numerusform>
            <numerusform>%1: vor %n Tagen abgelaufen (%2)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: expires in %n days (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1: läuft in %n Tag ab (%2)
</numerusform>
            <numerusform>%1: läuft in %n Tagen ab (%2)
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchFieldText</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Ablauf</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>Nameserver</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>Registrant organisation</source>
        <translation>Organisation des Inhabers</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>the watch list could not be written: %1</source>
        <translation>die Beobachtungsliste konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a domain name, %2 why it could not be added to the watch list.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its snapshot could not be stored: %1</source>
        <translation>ihr Schnappschuss konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>%1 (entered by you)</source>
        <extracomment>A change of the expiry date in the watch list; %1 the date the user entered.</extracomment>
        <translation>%1 (von Ihnen eingegeben)</translation>
    </message>
</context>
<context>
    <name>WatchNagiosSummary</name>
    <message>
        <source>not checked: no answer came</source>
        <translation>nicht geprüft: Es kam keine Antwort</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>noch nicht geprüft</translation>
    </message>
    <message>
        <source>the watch list is empty</source>
        <translation>die Beobachtungsliste ist leer</translation>
    </message>
    <message>
        <source>%1 names: %2 critical, %3 warning, %4 unknown, %5 OK</source>
        <translation>%1 Namen: %2 kritisch, %3 Warnung, %4 unbekannt, %5 OK</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <extracomment>After the first three names of the monitoring summary; %1 how many more. Keep the leading &quot;; &quot;.</extracomment>
        <translation>; und %1 weitere</translation>
    </message>
</context>
<context>
    <name>WatchRecords</name>
    <message>
        <source>the name is no longer watched</source>
        <translation>der Name wird nicht mehr beobachtet</translation>
    </message>
    <message>
        <source>the name is not watched</source>
        <translation>der Name wird nicht beobachtet</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>Watch List</source>
        <translation>Beobachtungsliste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Läuft ab</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Letzte Prüfung</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>Letzte Änderung</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>The watch list cannot be opened: %1</source>
        <extracomment>Status bar of the Watch List; %1 the database&apos;s error, in English.</extracomment>
        <translation>Die Beobachtungsliste kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Beobachten</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen...</translation>
    </message>
    <message>
        <source>Watch a name</source>
        <translation>Einen Namen beobachten</translation>
    </message>
    <message>
        <source>Domain names, separated by spaces:</source>
        <translation>Domainnamen, durch Leerzeichen getrennt:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Check Now</source>
        <translation>Jetzt &amp;prüfen</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>&amp;Kalender exportieren...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Schl&amp;ießen</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <extracomment>Status bar of the Watch List after adding names; %1 the names, comma-separated.</extracomment>
        <translation>%1 wird beobachtet.</translation>
    </message>
    <message>
        <source>Already watched: %1.</source>
        <extracomment>Status bar of the Watch List; %1 names already on it, comma-separated.</extracomment>
        <translation>Bereits beobachtet: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The Expiry column of the Watch List; %1 the date, %2 how far away, e.g. &quot;in 3 months&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>abgelaufen</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Wird geprüft...</translation>
    </message>
    <message>
        <source>%1: %2: %3 -&gt; %4</source>
        <extracomment>A change in the desktop notification of a check; %1 the domain, %2 the field (e.g. Registrar), %3 its value before, %4 its value now.</extracomment>
        <translation>%1: %2: %3 -&gt; %4</translation>
    </message>
    <message>
        <source>%1 expired on %2</source>
        <translation>%1 ist am %2 abgelaufen</translation>
    </message>
    <message>
        <source>%1 expires on %2</source>
        <translation>%1 läuft am %2 ab</translation>
    </message>
    <message>
        <source>Checked; 1 name could not be checked.</source>
        <translation>Geprüft; 1 Name konnte nicht geprüft werden.</translation>
    </message>
    <message numerus="yes">
        <source>Checked; %n names could not be checked.</source>
        <translation>
            <numerusform>Geprüft; %n Name konnte nicht geprüft werden.</numerusform>
            <numerusform>Geprüft; %n Namen konnten nicht geprüft werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked; nothing new.</source>
        <translation>Geprüft; nichts Neues.</translation>
    </message>
    <message>
        <source>The watch list is empty. Add a name with Add (%1), or with Watch on a lookup&apos;s facts.</source>
        <extracomment>Shown in the empty Watch List; %1 the Add shortcut, e.g. Ctrl+N.</extracomment>
        <translation>Die Beobachtungsliste ist leer. Fügen Sie einen Namen mit „Hinzufügen“ (%1) hinzu oder mit „Beobachten“ in den Eckdaten einer Abfrage.</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Kalender exportieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>Status bar of the Watch List; %1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n renewal(s) exported.</source>
        <translation>
            <numerusform>%n Verlängerung exportiert.</numerusform>
            <numerusform>%n Verlängerungen exportiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter Expiry Date</source>
        <translation>Ablaufdatum eingeben</translation>
    </message>
    <message>
        <source>The registry of %1 does not publish its expiry. The date you enter is shown as entered by you until the registry gives one.</source>
        <translation>Die Registry von %1 veröffentlicht kein Ablaufdatum. Das Datum, das Sie eingeben, wird als von Ihnen eingegeben angezeigt, bis die Registry eines nennt.</translation>
    </message>
    <message>
        <source>&amp;Expires:</source>
        <translation>&amp;Läuft ab:</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Lö&amp;schen</translation>
    </message>
    <message>
        <source>The report command failed: %1</source>
        <translation>Der Meldebefehl ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>&amp;Open Last Answer</source>
        <translation>&amp;Letzte Antwort öffnen</translation>
    </message>
    <message>
        <source>&amp;Enter Expiry Date...</source>
        <translation>&amp;Ablaufdatum eingeben...</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you.</source>
        <translation>%1: läuft am %2 ab, von Ihnen eingegeben.</translation>
    </message>
    <message>
        <source>%1: the expiry entered by you is cleared.</source>
        <translation>%1: Das von Ihnen eingegebene Ablaufdatum ist gelöscht.</translation>
    </message>
    <message>
        <source>%1 (%2), entered by you</source>
        <extracomment>The expiry column of a name whose registry withholds it; %1 the date, %2 how far off it is.</extracomment>
        <translation>%1 (%2), von Ihnen eingegeben</translation>
    </message>
    <message numerus="yes">
        <source>Watch list: %n to report</source>
        <extracomment>Title of the desktop notification after a check; %n the number of names with news.</extracomment>
        <translation>
            <numerusform>Beobachtungsliste: %n Meldung</numerusform>
            <numerusform>Beobachtungsliste: %n Meldungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchedName</name>
    <message>
        <source>%1 is no valid domain name: it has an empty label</source>
        <translation>%1 ist kein gültiger Domainname: Er hat ein leeres Label</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: &quot;%2&quot; is not allowed in a domain name</source>
        <extracomment>%1 the name as typed, %2 the character that is not allowed.</extracomment>
        <translation>%1 ist kein gültiger Domainname: „%2“ ist in einem Domainnamen nicht erlaubt</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: a label starts or ends with a hyphen</source>
        <translation>%1 ist kein gültiger Domainname: Ein Label beginnt oder endet mit einem Bindestrich</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: %2 is no valid international label</source>
        <extracomment>%1 the name as typed, %2 the label (xn--...) that does not decode.</extracomment>
        <translation>%1 ist kein gültiger Domainname: %2 ist kein gültiges internationales Label</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>der Name enthält Steuerzeichen</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>der Name ist leer</translation>
    </message>
    <message>
        <source>%1 is no domain name</source>
        <translation>%1 ist kein Domainname</translation>
    </message>
    <message>
        <source>%1 is no valid domain name</source>
        <translation>%1 ist kein gültiger Domainname</translation>
    </message>
</context>
<context>
    <name>WhoisTransport</name>
    <message>
        <source>Query refused: it contains a line break or a NUL character and was not sent</source>
        <translation>Abfrage abgelehnt: Sie enthält einen Zeilenumbruch oder ein NUL-Zeichen und wurde nicht gesendet</translation>
    </message>
</context>
</TS>
