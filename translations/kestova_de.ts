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
        <translation>die Zeile ist ohne ihre Leerzeichen leer</translation>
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
        <translation>%1/%2 Einträge, %3/s, noch %4</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>unbekannte Zeit</translation>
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
        <translation>Starten (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <translation>Stoppen (%1)</translation>
    </message>
    <message>
        <source>Resume (%1)</source>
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
        <translation>%1 kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>die Datei ist zu groß</translation>
    </message>
    <message>
        <source>The run cannot be kept in the store: its results show here only.</source>
        <translation>Der Lauf kann nicht in der Datenbank gespeichert werden: Seine Ergebnisse stehen nur hier.</translation>
    </message>
    <message>
        <source>%1 waiting</source>
        <translation>%1 wartend</translation>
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
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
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
        <translation>kestova-whois %1.%2 (Build %3)</translation>
    </message>
    <message>
        <source>--watch %1 takes one name or more.</source>
        <translation>--watch %1 erwartet einen oder mehrere Namen.</translation>
    </message>
    <message>
        <source>--watch %1 takes no names.</source>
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
        <translation>1 Jahr</translation>
    </message>
    <message>
        <source>%1 years</source>
        <translation>%1 Jahren</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>%1 months</source>
        <translation>%1 Monaten</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tagen</translation>
    </message>
    <message>
        <source>expires today</source>
        <translation>läuft heute ab</translation>
    </message>
    <message>
        <source>in %1</source>
        <translation>in %1</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <translation>vor %1 abgelaufen</translation>
    </message>
</context>
<context>
    <name>ExpiryVerdict</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry says it is available</source>
        <translation>%1 ist nicht registriert: Laut Registry ist der Name frei</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry reserves or blocks it</source>
        <translation>%1 ist nicht registriert: Die Registry reserviert oder sperrt den Namen</translation>
    </message>
    <message>
        <source>%1 was not checked: a server refused to answer for now (%2)</source>
        <translation>%1 wurde nicht geprüft: Ein Server verweigert vorerst die Antwort (%2)</translation>
    </message>
    <message>
        <source>%1 was not checked: %2</source>
        <translation>%1 wurde nicht geprüft: %2</translation>
    </message>
    <message>
        <source>%1 cannot be looked up: %2</source>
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
        <translation>, Registrar %1</translation>
    </message>
    <message>
        <source>%1 is being deleted by its registry (%2)%3</source>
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
        <translation>%1 ist am %2 abgelaufen (%3 her%4)</translation>
    </message>
    <message>
        <source>%1 expires %2 (%3%4)</source>
        <translation>%1 läuft am %2 ab (noch %3%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>withheld</source>
        <translation>zurückgehalten</translation>
    </message>
    <message>
        <source>%1 is available: no one has registered this name.</source>
        <translation>%1 ist frei: Niemand hat diesen Namen registriert.</translation>
    </message>
    <message>
        <source>%1 is reserved: the registry keeps it, blocks it or sells it apart.</source>
        <translation>%1 ist reserviert: Die Registry behält ihn, sperrt ihn oder verkauft ihn gesondert.</translation>
    </message>
    <message>
        <source>This registration expired on %1.</source>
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
    <name>LogEventText</name>
    <message>
        <source>Query %1 was changed to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting whois request: host=%1, port=%2, query=%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request completed succesfully</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting smart whois request: query=%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting %1 request: host=%2, port=%3, query=%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Socket error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 lines were kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 bytes were kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer cut: the server had not finished it within the time-out of %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The gateway redirected to %1; redirects are not followed, so the gateway&apos;s own page is shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorry, CIDR part will be removed from query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Removing ASN prefix, will re-add as necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>International domain name %1 will be asked as %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>International domain name %1 has no ASCII form; it is asked as typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking for %1, the registered domain of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to determine how to handle request</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not serve this query (&quot;%2&quot;); that is no answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trying to remove left part of domain name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP not asked: no registry holds %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking RDAP for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 had nothing for this query; asking %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 failed: %2; asking %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Querying fallback server %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambiguous query: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash pattern %1 is too costly on this answer; what it would remove is kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trash removal stopped after %1 seconds; the rest of the answer is kept as it came</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The trash patterns of %1 would remove every record line of this answer; it is shown unfiltered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referral pattern %1 is too costly on this answer and was not used for the rest of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referral search stopped after %1 seconds: the referral patterns are too slow on this answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referral to %1 not followed: that server was already asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referral to %1 not followed: a request follows at most %n referrals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referral found: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disambiguation request for %1 not made: requests nest at most %n deep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disambiguation request...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP bootstrap names %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No RDAP service known for %1; asking the redirect service %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No RDAP service known for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP redirect to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP answer of %1 cut at its size limit and not shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP service answered with HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 and asks to come back in %3 s; waiting, then asking again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 refuses to answer for now (HTTP %2, a rate limit)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrar link %1 not followed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrar RDAP record: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrar RDAP record not read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Query refused, nothing was sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered without a server: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS number %1 will be asked as AS%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer to %1 taken from the cache: fetched %2 ago, at %3; nothing was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No stored answer to %1; nothing was sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Referral to %1 not followed: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect refused: from %1 to %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered HTTP %2: the service is unavailable for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be reached over HTTPS (%2); asking it over plain HTTP: the answer comes unencrypted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookupForm</name>
    <message>
        <source>The synopsis asks the network, so it is not made for an answer reopened from the history.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;span style=&quot;font-size: %1pt&quot;&gt;%2&lt;/span&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>─── %1 ───</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answer cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookupFormClass</name>
    <message>
        <source>Smart (Automatic)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookupJudge</name>
    <message>
        <source>HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped before it was done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 answered that the service is unavailable for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 refused to answer for now (a rate limit or quota)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No server answers for this query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer was cut before its end: the time-out or a size limit ended it</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookupPreferences</name>
    <message>
        <source>Automatic: RDAP first where registries must run it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHOIS first, then RDAP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic asks RDAP first for generic top-level domains and for addresses and AS numbers, WHOIS first for country codes; either turns to the other when it has nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SOCKS5 (host names resolved by the proxy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP CONNECT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;roxy:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A proxy needs the name or address of its host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookupReport</name>
    <message>
        <source>[the answer was cut before its end: the time-out or a size limit ended it]</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookupSession</name>
    <message>
        <source>kestova-whois: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestova-whois: %1; try again later
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestova-whois: %1: no server answers for this query; name one with -s
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestova-whois: %1: available: the registry holds no such name
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestova-whois: %1: reserved: the registry withholds the name
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LookupVerdictText</name>
    <message>
        <source>Answered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the registry holds no such name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved: the registry withholds the name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Answered locally: special-use space, nobody was asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No service: no server answers for this query</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refused for now: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (a stored answer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer above was cut before its end: the time-out or a size limit ended it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No match: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the registry holds no such name or object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The registry withholds this name: it is reserved, blocked or premium.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer came.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the network connection, the proxy settings, and whether the server is up, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No server answers for this query: the server list names none for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a server in the Server box, or set a fallback server in the preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server limits how often it may be asked. Try again in a few minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The lookup was stopped before an answer came.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The query was not sent: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 — Kestova Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent &amp;Queries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow domain names: changes, expiries, a calendar of renewals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under which endings is a name still free?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Toolbar Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Do you want to download version %1 ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No queries yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 - %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is watched already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is on the watch list.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameSearch</name>
    <message>
        <source>The name has name servers in the DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DNS gave no answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameSearchTableModel</name>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered (DNS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expires</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NameSearchWindow</name>
    <message>
        <source>Name Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One name or several, separated by commas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A set of TLDs, or your own list such as com,net,org</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TLDs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefixes, as in get,try</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suffixes, as in hub,ly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the &amp;DNS first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name with name servers in the DNS is registered; its registry is not asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a&amp;vailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name to search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TLD to search: %1 names none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 names, %3 available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 names, %3 available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names, %2 available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Pass</name>
    <message>
        <source>the document has a document type declaration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>font-family: &apos;%1&apos;; font-size: %2pt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lookups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forget every query in the history, and the answers kept for them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History Not Cleared</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProtocolOrder</name>
    <message>
        <source>RDAP only, although WHOIS was chosen: the registry of .%1 runs no WHOIS service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP only: the registry of .%1 runs no WHOIS service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP only, as chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHOIS first: .%1 is a country-code top-level domain</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP first: .%1 is a generic top-level domain with an RDAP service</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP first: its regional registry has an RDAP service</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy %1 is neither socks5://host:port nor http://host:port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy %1 names no host.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy %1 has a path; give only host and port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The proxy port of %1 is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProxyPassword</name>
    <message>
        <source>No keyring (the desktop&apos;s Secret Service) is running, so the proxy password is not stored anywhere: it is asked for once each time the program starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no keyring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyring holds no password for this proxy.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QAbstractSocket</name>
    <message>
        <source>Socket operation timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QNativeSocketEngine</name>
    <message>
        <source>Connection refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host unreachable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Proxy password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kestova Pro</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdapClient</name>
    <message>
        <source>only HTTPS addresses are followed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not an RDAP address: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from %1 within %2 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redirect from %1 to %2 not followed: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>More than %n redirects, the last to %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The answer of %1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RdapRenderer</name>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RDAP Database Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reinstated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[answer cut after %1 lines]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (reason: %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fax</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entity (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[further entities not shown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (IANA ID %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain Name (Unicode)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CIDR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parent Handle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WHOIS Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>signed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malformed RDAP answer: %1 at byte %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malformed RDAP answer: not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Malformed RDAP answer: no object class and no search results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notice</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReferralPolicy</name>
    <message>
        <source>the address of %1 could not be looked up in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 is not the HTTPS port 443</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 is not a WHOIS port (43 or 4321)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>the report command is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 did not end within %2 s and was stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RequestStatus</name>
    <message>
        <source>Server being asked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time since the request began</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Request running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting the request…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s, as %1 asked, before asking again…</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoutingReport</name>
    <message>
        <source>Show on Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;City:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Region:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Country:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Longitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Latitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The IP address &lt;b&gt;%1&lt;/b&gt; is part of the network prefix &lt;b&gt;%2&lt;/b&gt; whose origin autonomous system is &lt;b&gt;%3&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The best point of lawful intercept is within the facilities of &lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchCommand</name>
    <message>
        <source>No TLD to search: %1 names none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n name(s) on %1 registry back-end(s); %2 need no query; at most about %3 when the DNS knows none of them
</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchOptions</name>
    <message>
        <source>Ask under which TLDs each LABEL (comma-separated) is still free; rows stream as they come. Exits with 0 when some name is available, else 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LABELS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TLDs of a search: a preset (popular, the default; tech; country; generic; all; or one of your own) or a list such as com,net,org.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRESET|LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also search each label with these prefixes, as in get,try.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIST</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Also search each label with these suffixes, as in hub,ly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only the names of a search that are available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask the registry of every name of a search; without it, a name with name servers in the DNS counts as registered and its registry is not asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--search takes its labels as its value, not as a query.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--search cannot be combined with --%1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--search needs at least one label.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tlds is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The format of a search must be text, csv, jsonl or json.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchProgress</name>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/%2 names (%3), %4/s, %5 left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The port &quot;%1&quot; is no number from 1 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; lacks the closing bracket of its IPv6 address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has text after its bracketed address that is no port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; in brackets is no IPv6 address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has more than one colon; write an IPv6 address with a port in brackets, as in [2001:db8::1]:43.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerListChoice</name>
    <message>
        <source>Cannot use the server list %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerListDocument</name>
    <message>
        <source>the document has a document type declaration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerListLocation</name>
    <message>
        <source>The server list %1 cannot be read (%2) and could not be moved aside.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server list %1 could not be read (%2). It was moved to %3 and the list %4 is used instead.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ServerListReader</name>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SmartResolver</name>
    <message>
        <source>The top-level domain .%1 has left the root zone: no name under it exists any more, and no registry answers for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>local answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not answer for this query: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The RDAP service gave no usable answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SocketConnector</name>
    <message>
        <source>Stopped while connecting to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpecialUse</name>
    <message>
        <source>&quot;this network&quot; addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>private-use address space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shared address space for carrier-grade NAT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>loopback addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>link-local addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IETF protocol assignments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>benchmarking addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>multicast addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the limited broadcast address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reserved address space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unspecified address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the loopback address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>discard-only addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>documentation addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unique local addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deprecated site-local addresses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a reserved AS number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS_TRANS, the stand-in for 32-bit AS numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AS numbers for documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>private-use AS numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is %2 (%3). No registry holds it, so no server is asked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4). No registry holds it, so no server is asked.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Status: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 cannot be written: the file is read-only (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StoreHousekeeping</name>
    <message>
        <source>the time of the last housekeeping is missing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorePreparation</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 cannot be used and could not be moved aside: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database of answers and history %1 could not be read (%2). It was moved to %3 and a new one was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database of answers and history %1 was written by a newer version of Kestova Pro (version %2 of its tables; this one knows up to %3). It was moved to %4 and a new one was started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The database %1 could not be brought up to date: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SynopsisComposer</name>
    <message>
        <source>There is no synopsis data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-MAIL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ROUTING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INTERCEPT</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SynopsisRequest</name>
    <message>
        <source>There is currently no mail server associated
with </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SynopsisWidget</name>
    <message>
        <source>Kestova Pro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SynopsisWorker</name>
    <message>
        <source>The previous synopsis is still stopping; trace again to generate one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating synopsis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating e-mail synopsis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple mail exchangers were found for the e-mail address &lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/b&gt;. All the records will be listed below, but only the mail exchanger with the highest preference (&lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/b&gt;) will be used for the analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One mail exchanger was found for the e-mail address &lt;b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/b&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;br /&gt;Mail Exchangers (DNS MX records) for &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Hostname&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;IP Address&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;Preference&lt;br /&gt;(lower = more specific)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;A-record only&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating DNS synopsis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; did not resolve: DNS holds no address record for it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiple DNS address records were found for the hostname &lt;b&gt;%1&lt;/b&gt;. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the records will be listed below, but the first record (&lt;b&gt;%1&lt;/b&gt;) will be used for the analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One DNS address record was found for the hostname &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Forward DNS (A-records)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Reverse DNS (PTR-record)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Name&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Names&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating routing synopsis...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No routing data for &lt;b&gt;%1&lt;/b&gt;: the routing service %2 could not be asked (%3).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating intercept synopsis...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TerminalPrompt</name>
    <message>
        <source>Password for %1: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TldRouting</name>
    <message>
        <source>No name before the TLD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid international name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name holds characters a domain name cannot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A name cannot start or end with a hyphen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyphens in the third and fourth place are kept for encoded names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TLD has left the root zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No such TLD in the root zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The TLD takes no registrations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No WHOIS server or RDAP service answers for the TLD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VersionChecker</name>
    <message>
        <source>%1 is no web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered HTTP status %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no answer came within %1 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than %1 redirects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the answer named no version</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>%1: added
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: removed
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: already watched
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestova-whois: the watch list is empty; add a name with &quot;kestova-whois --watch add NAME&quot;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the watch list cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (expiry entered by you)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expired %2 days ago (%3)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expires today (%2)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expires in 1 day (%2)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expires in %2 days (%3)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: not checked: %2
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestova-whois: %1 is no date; give it as YYYY-MM-DD
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expiry entered by you cleared
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kestova-whois: the report command failed: %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the watch list cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchFieldText</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrant organisation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>the watch list could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its snapshot could not be stored: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (entered by you)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchNagiosSummary</name>
    <message>
        <source>not checked: no answer came</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the watch list is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 names: %2 critical, %3 warning, %4 unknown, %5 OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchRecords</name>
    <message>
        <source>the name is no longer watched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is not watched</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>Watch List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expires</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The watch list cannot be opened: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Domain names, separated by spaces:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Check Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Already watched: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2: %3 -&gt; %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 expired on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 expires on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked; 1 name could not be checked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Checked; %n names could not be checked.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Checked; nothing new.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch list: %1 to report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The watch list is empty. Add a name with Add (%1), or with Watch on a lookup&apos;s facts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n renewal(s) exported.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchedName</name>
    <message>
        <source>%1 is no valid domain name: it has an empty label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no valid domain name: &quot;%2&quot; is not allowed in a domain name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no valid domain name: a label starts or ends with a hyphen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no valid domain name: %2 is no valid international label</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no domain name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no valid domain name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WhoisTransport</name>
    <message>
        <source>Query refused: it contains a line break or a NUL character and was not sent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
