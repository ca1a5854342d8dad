<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Server list of %1, RDAP bootstrap of %2</source>
        <extracomment>The dates of the routing data in use; %1 the server list&apos;s, %2 the RDAP bootstrap&apos;s.</extracomment>
        <translation>Liste des serveurs du %1, amorce RDAP du %2</translation>
    </message>
    <message>
        <source>unknown date</source>
        <translation>date inconnue</translation>
    </message>
</context>
<context>
    <name>AboutDialogClass</name>
    <message>
        <source>About Kestova Pro</source>
        <translation>À propos de Kestova Pro</translation>
    </message>
    <message>
        <source>Kestova Pro</source>
        <translation>Kestova Pro</translation>
    </message>
    <message>
        <source>Version 2.0 build 317</source>
        <translation>Version 2.0 build 317</translation>
    </message>
    <message>
        <source>Copyright © BRONSK. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Copyright © BRONSK. Logiciel libre distribué sous la GNU General Public License, version 3 ou ultérieure.</translation>
    </message>
</context>
<context>
    <name>AnswerExport</name>
    <message>
        <source>Web pages (*.html *.htm);;Text files (*.txt);;All Files (*)</source>
        <translation>Pages web (*.html *.htm);;Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save WhoIs Result As</source>
        <translation>Enregistrer le résultat WHOIS sous</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All Files (*)</source>
        <translation>Fichiers texte (*.txt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save raw WhoIs Result As</source>
        <translation>Enregistrer le résultat WHOIS brut sous</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All Files (*)</source>
        <translation>Pages web (*.html *.htm);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save Synopsis As</source>
        <translation>Enregistrer la synthèse sous</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>The file %1 could not be saved:
%2</source>
        <translation>Le fichier %1 n&apos;a pas pu être enregistré&#xa0;:
%2</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <extracomment>%1 a file path, %2 the largest size allowed, in MiB.</extracomment>
        <translation>%1 dépasse %2 Mio.</translation>
    </message>
    <message>
        <source>kestova-whois: the run cannot be kept in the store; it cannot be resumed
</source>
        <translation>kestova-whois: l&apos;exécution ne peut pas être conservée dans la base de données&#xa0;; elle ne pourra pas être reprise
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n write(s) to the store failed; those results and answers were not kept
</source>
        <translation>
            <numerusform>kestova-whois: %n écriture dans la base de données a échoué&#xa0;; ces résultats et réponses n&apos;ont pas été conservés
</numerusform>
            <numerusform>kestova-whois: %n écritures dans la base de données ont échoué&#xa0;; ces résultats et réponses n&apos;ont pas été conservés
</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every row could be written to %1.</source>
        <translation>Toutes les lignes n&apos;ont pas pu être écrites dans %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One count of the summary after a batch, e.g. &quot;3 registered&quot;; %1 the count, %2 the status name, which stays English (it is a CSV value).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>kestova-whois: 1 query: %1
</source>
        <translation>kestova-whois: 1 requête&#xa0;: %1
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n queries: %1
</source>
        <translation>
            <numerusform>kestova-whois: %n requête&#xa0;: %1
</numerusform>
            <numerusform>kestova-whois: %n requêtes&#xa0;: %1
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
        <translation>la ligne n&apos;est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>the line is empty once its spaces are trimmed</source>
        <translation>la ligne est vide ou ne contient que des espaces</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>la ligne dépasse %1 caractères</translation>
    </message>
    <message>
        <source>the line holds control characters</source>
        <translation>la ligne contient des caractères de contrôle</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1/%2 items, %3/s, %4 left</source>
        <extracomment>Batch progress on standard error; %1 items done, %2 all items, %3 items a second, %4 the time left.</extracomment>
        <translation>%1/%2 éléments, %3/s, temps restant %4</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>BatchRowFile</name>
    <message>
        <source>Cannot read %1 to go on with it: %2</source>
        <translation>Impossible de lire %1 pour reprendre&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is no CSV output of a batch; it is left as it is.</source>
        <translation>%1 n&apos;est pas une sortie CSV d&apos;un lot&#xa0;; le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is no row of a query of this input; the file is left as it is.</source>
        <extracomment>%1 a line number, %2 a file path.</extracomment>
        <translation>La ligne %1 de %2 n&apos;est pas une ligne d&apos;une requête de cette entrée&#xa0;; le fichier est laissé tel quel.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>BatchTableModel</name>
    <message>
        <source>waiting</source>
        <translation>en attente</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Requête</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Name Servers</source>
        <translation>Serveurs de noms</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
</context>
<context>
    <name>BatchWindow</name>
    <message>
        <source>Batch Lookup</source>
        <translation>Recherche par lot</translation>
    </message>
    <message>
        <source>Domains, addresses, AS numbers or handles, one a line. Lines starting with # are skipped.</source>
        <translation>Domaines, adresses, numéros d&apos;AS ou identifiants, un par ligne. Les lignes commençant par # sont ignorées.</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Charger un fichier...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exporter en CSV...</translation>
    </message>
    <message>
        <source>Export JSON Lines...</source>
        <translation>Exporter en JSON Lines...</translation>
    </message>
    <message>
        <source>Lookups at once</source>
        <translation>Recherches simultanées</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>The pause between two queries to one server</source>
        <translation>La pause entre deux requêtes au même serveur</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>Simultanées&#xa0;:</translation>
    </message>
    <message>
        <source>Pause per server:</source>
        <translation>Pause par serveur&#xa0;:</translation>
    </message>
    <message>
        <source>%v/%m</source>
        <translation>%v/%m</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Load File...</source>
        <translation>&amp;Charger un fichier...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en C&amp;SV...</translation>
    </message>
    <message>
        <source>Export &amp;JSON Lines...</source>
        <translation>Exporter en &amp;JSON Lines...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>E&amp;xécution</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Start (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut, e.g. Ctrl+Return.</extracomment>
        <translation>Démarrer (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>Arrêter (%1)</translation>
    </message>
    <message>
        <source>Resume (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>Reprendre (%1)</translation>
    </message>
    <message>
        <source>Load Queries</source>
        <translation>Charger des requêtes</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv *.list);;All files (*)</source>
        <translation>Fichiers texte (*.txt *.csv *.list);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2</source>
        <extracomment>%1 a file path, %2 the reason (e.g. too large, or the system&apos;s error).</extracomment>
        <translation>Impossible de charger %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>le fichier est trop volumineux</translation>
    </message>
    <message>
        <source>The run cannot be kept in the store: its results show here only.</source>
        <translation>L&apos;exécution ne peut pas être conservée dans la base de données&#xa0;: ses résultats ne sont visibles qu&apos;ici.</translation>
    </message>
    <message numerus="yes">
        <source>%n write(s) to the store failed: those results are not kept.</source>
        <translation>
            <numerusform>%n écriture dans la base de données a échoué&#xa0;: ces résultats ne sont pas conservés.</numerusform>
            <numerusform>%n écritures dans la base de données ont échoué&#xa0;: ces résultats ne sont pas conservés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Progress of the Batch Lookup; %1 the time left, e.g. &quot;2 min 10 s&quot;.</extracomment>
        <translation>reste %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export JSON Lines</source>
        <translation>Exporter en JSON Lines</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON Lines files (*.jsonl)</source>
        <translation>Fichiers JSON Lines (*.jsonl)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 a file path, %2 the reason.</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>Progress note of the Batch Lookup; %n lookups not yet run.</extracomment>
        <translation>
            <numerusform>%n en attente</numerusform>
            <numerusform>%n en attente</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockingHttpClient</name>
    <message>
        <source>Host %1 not found</source>
        <translation>Hôte %1 introuvable</translation>
    </message>
    <message>
        <source>Invalid request target</source>
        <translation>Cible de requête non valide</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Requête annulée</translation>
    </message>
</context>
<context>
    <name>CalendarWriter</name>
    <message>
        <source>%1 expires</source>
        <extracomment>Title of a renewal in the exported calendar; %1 the domain name. Below, its description; %1 the registrar.</extracomment>
        <translation>%1 expire</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <translation>Registrar&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 expires in %n day(s)</source>
        <translation>
            <numerusform>%1 expire dans %n jour</numerusform>
            <numerusform>%1 expire dans %n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialog</name>
    <message>
        <source>You are running version %1.%2 build %3.
No newer version of the software was found.</source>
        <translation>Vous utilisez la version %1.%2 build %3.
Aucune version plus récente du logiciel n&apos;a été trouvée.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Click &quot;Upgrade&quot; if you want to download version %1 ?</source>
        <translation>Une version plus récente de Kestova est disponible.
Cliquez sur «&#xa0;Upgrade&#xa0;» si vous voulez télécharger la version %1.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>You are running version %1.%2 build %3.
The check for a newer version could not be made: %4.</source>
        <translation>Vous utilisez la version %1.%2 build %3.
La recherche d&apos;une version plus récente n&apos;a pas pu être faite&#xa0;: %4.</translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialogClass</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>Recherche de mises à jour....</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Recherche QUERY dans les services WHOIS&#xa0;: nom de domaine, adresse IPv4,
numéro d&apos;AS, identifiant de registre, adresse e-mail ou web. Sans --server, le
serveur compétent est trouvé seul, comme «&#xa0;Intelligent (automatique)&#xa0;» le fait.

Code de sortie&#xa0;: 0 une réponse affichée, 1 aucun enregistrement, requête
ambiguë, ou nom disponible ou réservé, 2 une panne réseau, 3 un serveur refuse
pour le moment (limite de débit&#xa0;; réessayer plus tard), 4 une réponse illisible
(réponse RDAP malformée), 64 une erreur d&apos;utilisation, 74 la sortie n&apos;a pas pu
être écrite. Un lot sort avec 0 si chaque requête a reçu une réponse ou un
verdict de disponibilité, sinon avec 1. Une vérification de la liste de
surveillance sort avec 0 sans rien à signaler, 1 si elle signale changements
ou expirations proches, 2 si des noms n&apos;ont pas pu être vérifiés, sans plus.</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none), exactly as the window does with a named server; an IPv6 address with a port goes in brackets, as in [2001:db8::1]:43.</source>
        <translation>Interroger directement ce serveur (port 43 par défaut), exactement comme la fenêtre avec un serveur nommé&#xa0;; une adresse IPv6 avec un port se met entre crochets, comme dans [2001:db8::1]:43.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>Utiliser ce fichier de liste des serveurs au lieu de celui de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Network time-out for this run, %1 to %2 ms: it bounds each exchange with a server, from connecting to the last byte.</source>
        <extracomment>--help; %1 and %2 the smallest and largest time-out in milliseconds.</extracomment>
        <translation>Délai d&apos;attente réseau pour cette exécution, de %1 à %2 ms&#xa0;: il borne chaque échange avec un serveur, de la connexion au dernier octet.</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Write the log lines as plain text to standard error.</source>
        <translation>Écrire les lignes du journal en texte brut sur la sortie d&apos;erreur standard.</translation>
    </message>
    <message>
        <source>Print the answers exactly as received instead of the shown chunks.</source>
        <translation>Afficher les réponses exactement telles que reçues au lieu des blocs affichés.</translation>
    </message>
    <message>
        <source>Print the first server smart resolution would ask and the query it would send, the protocol order, and the dates of the server list and of the RDAP bootstrap in use, then exit without network traffic.</source>
        <translation>Afficher le premier serveur que la résolution intelligente interrogerait et la requête qu&apos;elle enverrait, l&apos;ordre des protocoles, et les dates de la liste des serveurs et de l&apos;amorce RDAP utilisées, puis quitter sans trafic réseau.</translation>
    </message>
    <message>
        <source>Print one JSON object: query, chunks (server and lines), log (plain text), result, and the facts read from the answers.</source>
        <translation>Afficher un objet JSON&#xa0;: requête, blocs (serveur et lignes), journal (texte brut), résultat, et les données lues dans les réponses.</translation>
    </message>
    <message>
        <source>Print only the facts read from the answers, as &quot;key: value&quot; lines: availability, registrar, dates, name servers and contacts of a domain; range, name and owner of a network; name and owner of an AS.</source>
        <translation>N&apos;afficher que les données lues dans les réponses, en lignes &quot;key: value&quot;&#xa0;: disponibilité, registrar, dates, serveurs de noms et contacts d&apos;un domaine&#xa0;; plage, nom et titulaire d&apos;un réseau&#xa0;; nom et titulaire d&apos;un AS.</translation>
    </message>
    <message>
        <source>After the answers, print the synopsis of the query: each section&apos;s title on its own line, followed by its content as text.</source>
        <translation>Après les réponses, afficher la synthèse de la requête&#xa0;: le titre de chaque section sur sa propre ligne, suivi de son contenu en texte.</translation>
    </message>
    <message>
        <source>Ask the network even when the answer cache holds an answer young enough.</source>
        <translation>Interroger le réseau même si le cache des réponses contient une réponse assez récente.</translation>
    </message>
    <message>
        <source>Look up every query of FILE (&quot;-&quot; for standard input), one a line; blank lines and lines starting with # are skipped, a query given twice is asked once. Writes one row per query, in the order of the input.</source>
        <translation>Rechercher chaque requête de FILE (&quot;-&quot; pour l&apos;entrée standard), une par ligne&#xa0;; les lignes vides et celles commençant par # sont ignorées, une requête donnée deux fois n&apos;est posée qu&apos;une fois. Écrit une ligne par requête, dans l&apos;ordre de l&apos;entrée.</translation>
    </message>
    <message>
        <source>Write the rows of a batch to FILE instead of standard output. When FILE holds rows of the same input already, they are kept and their queries are not asked again. A FIFO or a device is written in place, never replaced.</source>
        <translation>Écrire les lignes d&apos;un lot dans FILE au lieu de la sortie standard. Si FILE contient déjà des lignes de la même entrée, elles sont conservées et leurs requêtes ne sont pas reposées. Une FIFO ou un périphérique est écrit sur place, jamais remplacé.</translation>
    </message>
    <message>
        <source>Work on the watch list: &quot;add NAME...&quot; and &quot;remove NAME...&quot; (the registered domain of each), &quot;list&quot; (each name with status, registrar, expiry and last check), &quot;check&quot; (asks the names not checked for 12 hours, all with --refresh, and prints each change as &quot;NAME: FIELD: OLD -&gt; NEW&quot; and each name expiring soon), &quot;calendar FILE&quot; (an iCalendar file of the expiry dates), &quot;metrics&quot; (Prometheus&apos;s text format of the expiry dates, for node_exporter&apos;s textfile collector; to --output FILE, written atomically), &quot;set-expiry NAME DATE&quot; (an expiry entered by you where the registry publishes none, YYYY-MM-DD or &quot;none&quot;; the registry&apos;s own date replaces it).</source>
        <translation>Agir sur la liste de surveillance&#xa0;: &quot;add NAME...&quot; et &quot;remove NAME...&quot; (le domaine enregistré de chacun), &quot;list&quot; (chaque nom avec état, registrar, expiration et dernière vérification), &quot;check&quot; (interroge les noms non vérifiés depuis 12 heures, tous avec --refresh, et affiche chaque changement sous la forme &quot;NAME: FIELD: OLD -&gt; NEW&quot; et chaque nom qui expire bientôt), &quot;calendar FILE&quot; (un fichier iCalendar des dates d&apos;expiration), &quot;metrics&quot; (les dates d&apos;expiration au format texte de Prometheus, pour le collecteur textfile de node_exporter&#xa0;; vers --output FILE, écrit de façon atomique), &quot;set-expiry NAME DATE&quot; (une expiration saisie par vous quand le registre n&apos;en publie pas, YYYY-MM-DD ou &quot;none&quot;&#xa0;; la date propre du registre la remplace).</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>Days before its expiry from which a watched name is reported, and the calendar&apos;s alarm (default 30).</source>
        <translation>Jours avant son expiration à partir desquels un nom surveillé est signalé, et l&apos;alarme du calendrier (30 par défaut).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Rows of a batch as csv (the default) or jsonl; a watch-list check as text (the default), jsonl, or nagios (one monitoring plugin result for every name: the worst state wins, exit 0 to 3; CRITICAL within 7 days or --expiry-days if fewer); a search as text (the default), csv, jsonl or json.</source>
        <translation>Lignes d&apos;un lot en csv (par défaut) ou jsonl&#xa0;; une vérification de la liste de surveillance en text (par défaut), jsonl ou nagios (un seul résultat de plugin de supervision pour tous les noms&#xa0;: le pire état l&apos;emporte, sortie 0 à 3&#xa0;; CRITICAL sous 7 jours, ou --expiry-days si moins)&#xa0;; une recherche de noms en text (par défaut), csv, jsonl ou json.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Lookups of a batch or a watch-list check run at once (default 8).</source>
        <translation>Recherches simultanées d&apos;un lot ou d&apos;une vérification de la liste de surveillance (8 par défaut).</translation>
    </message>
    <message>
        <source>Milliseconds between two queries of a batch or a watch-list check to one server host (default 1000); the server list may ask more for a server.</source>
        <translation>Millisecondes entre deux requêtes d&apos;un lot ou d&apos;une vérification de la liste de surveillance au même hôte (1000 par défaut)&#xa0;; la liste des serveurs peut demander plus pour un serveur.</translation>
    </message>
    <message>
        <source>Which protocol smart resolution asks first: auto (RDAP first for generic top-level domains and for addresses and AS numbers whose registry runs it, WHOIS first otherwise), whois (WHOIS first), or rdap (RDAP only). Either falls back to the other when it has nothing. The default is the preference, auto unless changed.</source>
        <translation>Protocole que la résolution intelligente interroge d&apos;abord&#xa0;: auto (RDAP d&apos;abord pour les domaines génériques de premier niveau et pour les adresses et numéros d&apos;AS dont le registre le gère, WHOIS d&apos;abord sinon), whois (WHOIS d&apos;abord) ou rdap (RDAP seulement). Chacun se rabat sur l&apos;autre s&apos;il n&apos;a rien. Par défaut, la préférence, auto si elle n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy: socks5://[USER@]HOST:PORT (host names are resolved by the proxy) or http://HOST:PORT (HTTP CONNECT); &quot;none&quot; for none. The default is the preference, else the ALL_PROXY environment variable. USER&apos;s password comes from KESTOVA_PROXY_PASSWORD, else the desktop&apos;s keyring, else the terminal.</source>
        <translation>Établir chaque connexion via ce proxy&#xa0;: socks5://[USER@]HOST:PORT (les noms d&apos;hôte sont résolus par le proxy) ou http://HOST:PORT (HTTP CONNECT)&#xa0;; &quot;none&quot; pour aucun. Par défaut, la préférence, sinon la variable d&apos;environnement ALL_PROXY. Le mot de passe de USER vient de KESTOVA_PROXY_PASSWORD, sinon du trousseau du bureau, sinon du terminal.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>With --watch check: run COMMAND once when the check has something to report, with {&quot;reports&quot;: [...]} (the objects of --format jsonl) on its standard input. COMMAND is split into words as a shell would, but no shell runs it; it is stopped after --on-report-timeout seconds (default 60). A failure is reported; the snapshots stay.</source>
        <translation>Avec --watch check&#xa0;: lancer COMMAND une fois quand la vérification a quelque chose à signaler, avec {&quot;reports&quot;: [...]} (les objets de --format jsonl) sur son entrée standard. COMMAND est découpée en mots comme le ferait un shell, mais aucun shell ne l&apos;exécute&#xa0;; elle est arrêtée après --on-report-timeout secondes (60 par défaut). Un échec est signalé&#xa0;; les instantanés restent.</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>Seconds the --on-report command may run, 1 to 3600.</source>
        <translation>Secondes pendant lesquelles la commande --on-report peut s&apos;exécuter, de 1 à 3600.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Check when NAME expires as a monitoring plugin (exit 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), with options of its own: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; lists them.</source>
        <translation>Vérifier quand NAME expire, comme plugin de supervision (sortie 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), avec ses propres options&#xa0;: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; les liste.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>What to look up.</source>
        <translation>Ce qu&apos;il faut rechercher.</translation>
    </message>
    <message>
        <source>--tlds, --prefix, --suffix, --only-available and --no-dns go with --search.</source>
        <translation>--tlds, --prefix, --suffix, --only-available et --no-dns vont avec --search.</translation>
    </message>
    <message>
        <source>--batch takes its queries from a file, not from the command line.</source>
        <translation>--batch prend ses requêtes dans un fichier, pas sur la ligne de commande.</translation>
    </message>
    <message>
        <source>The batch file name is empty.</source>
        <translation>Le nom du fichier du lot est vide.</translation>
    </message>
    <message>
        <source>--batch and --watch cannot be combined.</source>
        <translation>--batch et --watch ne peuvent pas être combinés.</translation>
    </message>
    <message>
        <source>--output goes with --batch or --watch metrics.</source>
        <translation>--output va avec --batch ou --watch metrics.</translation>
    </message>
    <message>
        <source>The output file name is empty.</source>
        <translation>Le nom du fichier de sortie est vide.</translation>
    </message>
    <message>
        <source>--watch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--watch ne peut pas être combiné avec --raw, --json, --facts, --synopsis ou --explain.</translation>
    </message>
    <message>
        <source>The format of a watch list must be text or jsonl (or nagios for a check).</source>
        <translation>Le format d&apos;une liste de surveillance doit être text ou jsonl (ou nagios pour une vérification).</translation>
    </message>
    <message>
        <source>--expiry-days must be a number of days from 0 to 3650.</source>
        <translation>--expiry-days doit être un nombre de jours de 0 à 3650.</translation>
    </message>
    <message>
        <source>--output, --format, --jobs and --interval go with --batch or --watch.</source>
        <translation>--output, --format, --jobs et --interval vont avec --batch ou --watch.</translation>
    </message>
    <message>
        <source>--on-report goes with --watch check.</source>
        <translation>--on-report va avec --watch check.</translation>
    </message>
    <message>
        <source>The --on-report command is empty.</source>
        <translation>La commande --on-report est vide.</translation>
    </message>
    <message>
        <source>--on-report-timeout must be a number of seconds from 1 to 3600.</source>
        <translation>--on-report-timeout doit être un nombre de secondes de 1 à 3600.</translation>
    </message>
    <message>
        <source>--expiry-days goes with --watch.</source>
        <translation>--expiry-days va avec --watch.</translation>
    </message>
    <message>
        <source>--jobs must be a number from 1 to 64.</source>
        <translation>--jobs doit être un nombre de 1 à 64.</translation>
    </message>
    <message>
        <source>--interval must be a number of milliseconds from 0 to 3600000.</source>
        <translation>--interval doit être un nombre de millisecondes de 0 à 3600000.</translation>
    </message>
    <message>
        <source>--batch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--batch ne peut pas être combiné avec --raw, --json, --facts, --synopsis ou --explain.</translation>
    </message>
    <message>
        <source>The format must be csv or jsonl.</source>
        <translation>Le format doit être csv ou jsonl.</translation>
    </message>
    <message>
        <source>No query given.</source>
        <translation>Aucune requête donnée.</translation>
    </message>
    <message>
        <source>One query only; quote a query that holds spaces.</source>
        <translation>Une seule requête&#xa0;; mettez entre guillemets une requête qui contient des espaces.</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>La requête est vide.</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>Le nom du fichier de liste des serveurs est vide.</translation>
    </message>
    <message>
        <source>The time-out must be a number of milliseconds from %1 to %2.</source>
        <translation>Le délai d&apos;attente doit être un nombre de millisecondes de %1 à %2.</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol doit être auto, whois ou rdap.</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>Le proxy est vide&#xa0;; indiquez &quot;none&quot; pour ne pas utiliser de proxy.</translation>
    </message>
    <message>
        <source>--facts cannot be combined with --raw or --json.</source>
        <translation>--facts ne peut pas être combiné avec --raw ou --json.</translation>
    </message>
    <message>
        <source>--explain cannot be combined with --raw, --json, --facts or --synopsis.</source>
        <translation>--explain ne peut pas être combiné avec --raw, --json, --facts ou --synopsis.</translation>
    </message>
    <message>
        <source>kestova-whois %1.%2 (build %3)</source>
        <extracomment>--version; %1.%2 the major and minor version, %3 the build number.</extracomment>
        <translation>kestova-whois %1.%2 (build %3)</translation>
    </message>
    <message>
        <source>--watch %1 takes one name or more.</source>
        <extracomment>%1 the --watch action as typed (add, remove), not translated.</extracomment>
        <translation>--watch %1 prend un nom ou plus.</translation>
    </message>
    <message>
        <source>--watch %1 takes no names.</source>
        <extracomment>%1 the --watch action as typed (list, check), not translated.</extracomment>
        <translation>--watch %1 ne prend aucun nom.</translation>
    </message>
    <message>
        <source>--watch set-expiry takes a name and a date (YYYY-MM-DD, or &quot;none&quot;).</source>
        <translation>--watch set-expiry prend un nom et une date (YYYY-MM-DD, ou &quot;none&quot;).</translation>
    </message>
    <message>
        <source>--watch calendar takes one file name.</source>
        <translation>--watch calendar prend un nom de fichier.</translation>
    </message>
    <message>
        <source>--watch must be add, remove, list, check, calendar, metrics or set-expiry.</source>
        <translation>--watch doit être add, remove, list, check, calendar, metrics ou set-expiry.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>kestova-whois: cannot write to standard output: %1
</source>
        <translation>kestova-whois: impossible d&apos;écrire sur la sortie standard&#xa0;: %1
</translation>
    </message>
</context>
<context>
    <name>DataAgeNote</name>
    <message>
        <source>The RDAP bootstrap in use dates from %1, more than six months ago. &lt;a href=&quot;update&quot;&gt;Update now&lt;/a&gt;</source>
        <extracomment>In the status bar; %1 is a date. The link starts an update of the server list and the RDAP bootstrap.</extracomment>
        <translation>L&apos;amorce RDAP utilisée date du %1, il y a plus de six mois. &lt;a href=&quot;update&quot;&gt;Mettre à jour&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DataAgeNotice</name>
    <message>
        <source>the RDAP bootstrap in use was published on %1, more than six months ago, so queries may go to registries&apos; old services; Kestova Pro refreshes it from IANA at each start of its window</source>
        <translation>l&apos;amorce RDAP utilisée a été publiée le %1, il y a plus de six mois&#xa0;; les requêtes peuvent donc aller vers d&apos;anciens services des registres. Kestova Pro la renouvelle depuis l&apos;IANA à chaque ouverture de sa fenêtre</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialog</name>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>Recherche des enregistrements DNS MX...</translation>
    </message>
    <message>
        <source>Performing DNS A records lookup...</source>
        <translation>Recherche des enregistrements DNS A...</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialogClass</name>
    <message>
        <source>DNS query</source>
        <translation>Requête DNS</translation>
    </message>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>Recherche des enregistrements MX dans le DNS...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ExpiryCheckCommand</name>
    <message>
        <source>no verdict within %1 s</source>
        <translation>aucun verdict en %1 s</translation>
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
        <translation>Vérifie quand NAME expire, en plugin de supervision (Nagios, Icinga, Centreon,
...)&#xa0;: une ligne avec l&apos;état et les jours restants en données de performance,
puis registrar, état et serveurs de noms. Code de sortie&#xa0;: 0 OK, 1 WARNING,
2 CRITICAL (le nom expire dans les jours critiques, a expiré, est disponible,
réservé ou en suppression), 3 UNKNOWN (recherche échouée, refus momentané,
sans expiration (registre ni --watch set-expiry), hors délai, erreur d&apos;usage).</translation>
    </message>
    <message>
        <source>The domain name to check.</source>
        <translation>Le nom de domaine à vérifier.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>WARNING when the name expires within DAYS days (default 30).</source>
        <translation>WARNING quand le nom expire dans DAYS jours ou moins (30 par défaut).</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>DAYS</translation>
    </message>
    <message>
        <source>CRITICAL when the name expires within DAYS days (default 7).</source>
        <translation>CRITICAL quand le nom expire dans DAYS jours ou moins (7 par défaut).</translation>
    </message>
    <message>
        <source>UNKNOWN when the check has not ended after SECONDS seconds, 1 to 3600 (default 10).</source>
        <translation>UNKNOWN quand la vérification n&apos;est pas terminée après SECONDS secondes, de 1 à 3600 (10 par défaut).</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Use an answer of the answer cache up to HOURS hours old, 0 to 8760 (default 12; 0 always asks the network).</source>
        <translation>Utiliser une réponse du cache des réponses datant de HOURS heures au plus, de 0 à 8760 (12 par défaut&#xa0;; 0 interroge toujours le réseau).</translation>
    </message>
    <message>
        <source>HOURS</source>
        <translation>HOURS</translation>
    </message>
    <message>
        <source>Time-out of each exchange with a server, %1 to %2 ms (default: the stored time-out, within -t).</source>
        <translation>Délai d&apos;attente de chaque échange avec un serveur, de %1 à %2 ms (par défaut&#xa0;: le délai enregistré, dans la limite de -t).</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>Utiliser ce fichier de liste des serveurs au lieu de celui de l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none).</source>
        <translation>Interroger directement ce serveur (port 43 par défaut).</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Which protocol to ask first: auto, whois or rdap.</source>
        <translation>Protocole à interroger d&apos;abord&#xa0;: auto, whois ou rdap.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy, or &quot;none&quot;.</source>
        <translation>Établir chaque connexion via ce proxy, ou &quot;none&quot;.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Write the log lines to standard error.</source>
        <translation>Écrire les lignes du journal sur la sortie d&apos;erreur standard.</translation>
    </message>
    <message>
        <source>--check-expiry takes one name, given after it.</source>
        <translation>--check-expiry prend un nom, donné après l&apos;option.</translation>
    </message>
    <message>
        <source>The name to check is empty.</source>
        <translation>Le nom à vérifier est vide.</translation>
    </message>
    <message>
        <source>-w must be a number of days from 0 to 3650.</source>
        <translation>-w doit être un nombre de jours de 0 à 3650.</translation>
    </message>
    <message>
        <source>-c must be a number of days from 0 to 3650.</source>
        <translation>-c doit être un nombre de jours de 0 à 3650.</translation>
    </message>
    <message>
        <source>-t must be a number of seconds from 1 to 3600.</source>
        <translation>-t doit être un nombre de secondes de 1 à 3600.</translation>
    </message>
    <message>
        <source>--max-age must be a number of hours from 0 to 8760.</source>
        <translation>--max-age doit être un nombre d&apos;heures de 0 à 8760.</translation>
    </message>
    <message>
        <source>--exchange-timeout must be a number of milliseconds from %1 to %2.</source>
        <translation>--exchange-timeout doit être un nombre de millisecondes de %1 à %2.</translation>
    </message>
    <message>
        <source>-c (%1 days) must not exceed -w (%2 days).</source>
        <translation>-c (%1 jours) ne doit pas dépasser -w (%2 jours).</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>Le nom du fichier de liste des serveurs est vide.</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol doit être auto, whois ou rdap.</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>Le proxy est vide&#xa0;; indiquez &quot;none&quot; pour ne pas utiliser de proxy.</translation>
    </message>
</context>
<context>
    <name>ExpiryDistance</name>
    <message>
        <source>1 year</source>
        <extracomment>How far off a date is, shown in brackets after it, e.g. &quot;13.08.2029 (2 years)&quot;.</extracomment>
        <translation>1 an</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>expires today</source>
        <translation>expire aujourd&apos;hui</translation>
    </message>
    <message>
        <source>in %1</source>
        <extracomment>How far away an expiry is; %1 a span such as &quot;3 months&quot; or &quot;1 year&quot;.</extracomment>
        <translation>dans %1</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <extracomment>How long ago a name expired; %1 a span such as &quot;3 days&quot;.</extracomment>
        <translation>expiré depuis %1</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n an</numerusform>
            <numerusform>%n ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mois</numerusform>
            <numerusform>%n mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExpiryVerdict</name>
    <message>
        <source>1 day</source>
        <extracomment>How far off an expiry is, in the monitoring plugin&apos;s status line.</extracomment>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry says it is available</source>
        <extracomment>Monitoring summary; %1 a domain name.</extracomment>
        <translation>%1 n&apos;est pas enregistré&#xa0;: le registre indique qu&apos;il est disponible</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry reserves or blocks it</source>
        <translation>%1 n&apos;est pas enregistré&#xa0;: le registre le réserve ou le bloque</translation>
    </message>
    <message>
        <source>%1 was not checked: a server refused to answer for now (%2)</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 the server&apos;s reason.</extracomment>
        <translation>%1 n&apos;a pas été vérifié&#xa0;: un serveur refuse de répondre pour le moment (%2)</translation>
    </message>
    <message>
        <source>%1 was not checked: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the lookup failed.</extracomment>
        <translation>%1 n&apos;a pas été vérifié&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 cannot be looked up: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the query is refused.</extracomment>
        <translation>%1 ne peut pas être recherché&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 was not checked: the lookup ran out of time</source>
        <translation>%1 n&apos;a pas été vérifié&#xa0;: la recherche a dépassé le délai</translation>
    </message>
    <message>
        <source>%1 is special-use, without a registration</source>
        <translation>%1 est à usage spécial, sans enregistrement</translation>
    </message>
    <message>
        <source>%1 was not checked: no server answers for its zone</source>
        <translation>%1 n&apos;a pas été vérifié&#xa0;: aucun serveur ne répond pour sa zone</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <extracomment>Lines of the monitoring plugin&apos;s long output: the registrar, the statuses as the registry names them, the name servers.</extracomment>
        <translation>Registrar&#xa0;: %1</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>État&#xa0;: %1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>Name servers: %1</source>
        <translation>Serveurs de noms&#xa0;: %1</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>aucun indiqué</translation>
    </message>
    <message>
        <source>, registrar %1</source>
        <extracomment>Appended to a monitoring summary; %1 the registrar&apos;s name.</extracomment>
        <translation>, registrar %1</translation>
    </message>
    <message>
        <source>%1 is being deleted by its registry (%2)%3</source>
        <extracomment>Monitoring summary; %1 a domain, %2 its EPP statuses, %3 &quot;, registrar NAME&quot; or nothing.</extracomment>
        <translation>%1 est en cours de suppression par son registre (%2)%3</translation>
    </message>
    <message>
        <source>%1: the registry withholds the expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1&#xa0;: le registre ne communique pas la date d&apos;expiration, et aucune n&apos;a été saisie avec --watch set-expiry</translation>
    </message>
    <message>
        <source>%1: the answer gives no expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1&#xa0;: la réponse ne donne aucune date d&apos;expiration, et aucune n&apos;a été saisie avec --watch set-expiry</translation>
    </message>
    <message>
        <source>, entered by you</source>
        <translation>, saisie par vous</translation>
    </message>
    <message>
        <source>%1 expired %2 (%3 ago%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;3 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>%1 a expiré le %2 (il y a %3%4)</translation>
    </message>
    <message>
        <source>%1 expires %2 (%3%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;30 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>%1 expire le %2 (dans %3%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why there is no verdict.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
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
        <translation>kestova-whois: aucun serveur ne répond pour %1
</translation>
    </message>
</context>
<context>
    <name>FactsCard</name>
    <message>
        <source>Show or hide the facts</source>
        <translation>Afficher ou masquer les données clés</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Surveiller</translation>
    </message>
    <message>
        <source>Add this domain to the watch list</source>
        <translation>Ajouter ce domaine à la liste de surveillance</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Mis à jour</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>Serveurs de noms</translation>
    </message>
    <message>
        <source>Abuse contact</source>
        <translation>Contact abus</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>Tool tip of the copy button beside a fact; %1 the fact&apos;s title, e.g. Registrar.</extracomment>
        <translation>Copier «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>withheld</source>
        <translation>non communiqué</translation>
    </message>
    <message>
        <source>%1 is available: no one has registered this name.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>%1 est disponible&#xa0;: personne n&apos;a enregistré ce nom.</translation>
    </message>
    <message>
        <source>%1 is reserved: the registry keeps it, blocks it or sells it apart.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>%1 est réservé&#xa0;: le registre le garde, le bloque ou le vend à part.</translation>
    </message>
    <message>
        <source>This registration expired on %1.</source>
        <extracomment>Notice on the facts card; %1 the expiry date in the locale&apos;s short format.</extracomment>
        <translation>Cet enregistrement a expiré le %1.</translation>
    </message>
    <message>
        <source>This registration expires today.</source>
        <translation>Cet enregistrement expire aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>This registration expires tomorrow.</source>
        <translation>Cet enregistrement expire demain.</translation>
    </message>
    <message numerus="yes">
        <source>This registration expires in %n days.</source>
        <translation>
            <numerusform>Cet enregistrement expire dans %n jour.</numerusform>
            <numerusform>Cet enregistrement expire dans %n jours.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer came unencrypted, over plain HTTP.</source>
        <translation>La réponse est arrivée non chiffrée, en HTTP simple.</translation>
    </message>
</context>
<context>
    <name>InputValidator</name>
    <message>
        <source>The query holds the control character U+%1; a query is one line of printable text.</source>
        <translation>La requête contient le caractère de contrôle U+%1&#xa0;; une requête est une ligne de texte imprimable.</translation>
    </message>
    <message>
        <source>%1 is not an IPv4 address: %2 is above 255.</source>
        <extracomment>%1 the query as typed, %2 the part of it above 255.</extracomment>
        <translation>%1 n&apos;est pas une adresse IPv4&#xa0;: %2 dépasse 255.</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 32 bits of an IPv4 address.</source>
        <translation>La longueur de préfixe /%1 dépasse les 32 bits d&apos;une adresse IPv4.</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 128 bits of an IPv6 address.</source>
        <translation>La longueur de préfixe /%1 dépasse les 128 bits d&apos;une adresse IPv6.</translation>
    </message>
    <message>
        <source>%1 is beyond the largest AS number, 4294967295.</source>
        <translation>%1 dépasse le plus grand numéro d&apos;AS, 4294967295.</translation>
    </message>
    <message>
        <source>%1 is not an AS number: each half of the dotted form is at most 65535.</source>
        <translation>%1 n&apos;est pas un numéro d&apos;AS&#xa0;: chaque moitié de la forme pointée vaut au plus 65535.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; is %2 octets long; a domain label has at most 63.</source>
        <translation>L&apos;étiquette «&#xa0;%1&#xa0;» fait %2 octets&#xa0;; une étiquette de domaine en compte au plus 63.</translation>
    </message>
    <message>
        <source>The name is %1 octets long; a domain name has at most 253.</source>
        <translation>Le nom fait %1 octets&#xa0;; un nom de domaine en compte au plus 253.</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>La requête est vide.</translation>
    </message>
</context>
<context>
    <name>KeyringSecretStore</name>
    <message>
        <source>the keyring did not answer</source>
        <translation>le trousseau n&apos;a pas répondu</translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>System default</source>
        <extracomment>The first choice of the Language chooser in Preferences &gt; Appearance: the language the desktop is set to.</extracomment>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language changes at the next start of Kestova Pro.</source>
        <translation>La langue change au prochain démarrage de Kestova Pro.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Label of the chooser of the window&apos;s language in Preferences &gt; Appearance.</extracomment>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
</context>
<context>
    <name>LogEventText</name>
    <message>
        <source>Query %1 was changed to %2</source>
        <translation>La requête %1 a été changée en %2</translation>
    </message>
    <message>
        <source>Starting whois request: host=%1, port=%2, query=%3</source>
        <translation>Début de la requête WHOIS&#xa0;: hôte=%1, port=%2, requête=%3</translation>
    </message>
    <message>
        <source>Request completed succesfully</source>
        <translation>Requête terminée avec succès</translation>
    </message>
    <message>
        <source>Starting smart whois request: query=%1</source>
        <translation>Début de la requête WHOIS intelligente&#xa0;: requête=%1</translation>
    </message>
    <message>
        <source>Starting %1 request: host=%2, port=%3, query=%4</source>
        <translation>Début de la requête %1&#xa0;: hôte=%2, port=%3, requête=%4</translation>
    </message>
    <message>
        <source>Socket error: %1</source>
        <translation>Erreur de socket&#xa0;: %1</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 lines were kept</source>
        <translation>Réponse tronquée&#xa0;: seules les %1 premières lignes ont été conservées</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 bytes were kept</source>
        <translation>Réponse tronquée&#xa0;: seuls les %1 premiers octets ont été conservés</translation>
    </message>
    <message>
        <source>Answer cut: the server had not finished it within the time-out of %1 seconds</source>
        <translation>Réponse tronquée&#xa0;: le serveur ne l&apos;avait pas terminée dans le délai de %1 secondes</translation>
    </message>
    <message>
        <source>The gateway redirected to %1; redirects are not followed, so the gateway&apos;s own page is shown</source>
        <translation>La passerelle a redirigé vers %1&#xa0;; les redirections ne sont pas suivies, c&apos;est donc la page de la passerelle qui est affichée</translation>
    </message>
    <message>
        <source>Sorry, CIDR part will be removed from query</source>
        <translation>Désolé, la partie CIDR va être retirée de la requête</translation>
    </message>
    <message>
        <source>Removing ASN prefix, will re-add as necessary</source>
        <translation>Retrait du préfixe ASN, il sera rajouté si nécessaire</translation>
    </message>
    <message>
        <source>International domain name %1 will be asked as %2</source>
        <translation>Le nom de domaine international %1 sera demandé sous la forme %2</translation>
    </message>
    <message>
        <source>International domain name %1 has no ASCII form; it is asked as typed</source>
        <translation>Le nom de domaine international %1 n&apos;a pas de forme ASCII&#xa0;; il est demandé tel que saisi</translation>
    </message>
    <message>
        <source>Asking for %1, the registered domain of %2</source>
        <translation>Demande de %1, le domaine enregistré de %2</translation>
    </message>
    <message>
        <source>Unable to determine how to handle request</source>
        <translation>Impossible de déterminer comment traiter la requête</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>Aucun enregistrement trouvé.</translation>
    </message>
    <message>
        <source>%1 does not serve this query (&quot;%2&quot;); that is no answer</source>
        <translation>%1 ne sert pas cette requête («&#xa0;%2&#xa0;»)&#xa0;; ce n&apos;est pas une réponse</translation>
    </message>
    <message>
        <source>Trying to remove left part of domain name</source>
        <translation>Tentative de retrait de la partie gauche du nom de domaine</translation>
    </message>
    <message>
        <source>RDAP not asked: no registry holds %1</source>
        <translation>RDAP non interrogé&#xa0;: aucun registre ne détient %1</translation>
    </message>
    <message>
        <source>Asking RDAP for %1</source>
        <translation>Interrogation RDAP pour %1</translation>
    </message>
    <message>
        <source>Protocol for %1: %2</source>
        <translation>Protocole pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 had nothing for this query; asking %2</source>
        <translation>%1 n&apos;avait rien pour cette requête&#xa0;; interrogation de %2</translation>
    </message>
    <message>
        <source>%1 failed: %2; asking %3</source>
        <translation>%1 a échoué&#xa0;: %2&#xa0;; interrogation de %3</translation>
    </message>
    <message>
        <source>Querying fallback server %1</source>
        <translation>Interrogation du serveur de repli %1</translation>
    </message>
    <message>
        <source>Ambiguous query: %1</source>
        <translation>Requête ambiguë&#xa0;: %1</translation>
    </message>
    <message>
        <source>Trash pattern %1 is too costly on this answer; what it would remove is kept</source>
        <translation>Le motif de nettoyage %1 est trop coûteux sur cette réponse&#xa0;; ce qu&apos;il retirerait est conservé</translation>
    </message>
    <message>
        <source>Trash removal stopped after %1 seconds; the rest of the answer is kept as it came</source>
        <translation>Nettoyage arrêté après %1 secondes&#xa0;; le reste de la réponse est conservé tel quel</translation>
    </message>
    <message>
        <source>The trash patterns of %1 would remove every record line of this answer; it is shown unfiltered</source>
        <translation>Les motifs de nettoyage de %1 retireraient toutes les lignes d&apos;enregistrement de cette réponse&#xa0;; elle est affichée sans filtre</translation>
    </message>
    <message>
        <source>Referral pattern %1 is too costly on this answer and was not used for the rest of it</source>
        <translation>Le motif de renvoi %1 est trop coûteux sur cette réponse et n&apos;a pas été utilisé pour la suite</translation>
    </message>
    <message>
        <source>Referral search stopped after %1 seconds: the referral patterns are too slow on this answer</source>
        <translation>Recherche de renvoi arrêtée après %1 secondes&#xa0;: les motifs de renvoi sont trop lents sur cette réponse</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: that server was already asked</source>
        <translation>Renvoi vers %1 non suivi&#xa0;: ce serveur a déjà été interrogé</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: a request follows at most %n referrals</source>
        <translation>Renvoi vers %1 non suivi&#xa0;: une requête suit au plus %n renvois</translation>
    </message>
    <message>
        <source>Referral found: %1</source>
        <translation>Renvoi trouvé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Disambiguation request for %1 not made: requests nest at most %n deep</source>
        <translation>Requête de désambiguïsation pour %1 non faite&#xa0;: les requêtes s&apos;imbriquent sur %n niveaux au plus</translation>
    </message>
    <message>
        <source>Disambiguation request...</source>
        <translation>Requête de désambiguïsation...</translation>
    </message>
    <message>
        <source>RDAP bootstrap names %1 for %2</source>
        <translation>L&apos;amorce RDAP désigne %1 pour %2</translation>
    </message>
    <message>
        <source>No RDAP service known for %1; asking the redirect service %2</source>
        <translation>Aucun service RDAP connu pour %1&#xa0;; interrogation du service de redirection %2</translation>
    </message>
    <message>
        <source>No RDAP service known for %1</source>
        <translation>Aucun service RDAP connu pour %1</translation>
    </message>
    <message>
        <source>RDAP redirect to %1</source>
        <translation>Redirection RDAP vers %1</translation>
    </message>
    <message>
        <source>RDAP answer of %1 cut at its size limit and not shown</source>
        <translation>Réponse RDAP de %1 coupée à sa taille limite et non affichée</translation>
    </message>
    <message>
        <source>RDAP service answered with HTTP status %1</source>
        <translation>Le service RDAP a répondu avec le statut HTTP %1</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 and asks to come back in %3 s; waiting, then asking again</source>
        <translation>%1 a répondu HTTP %2 et demande de revenir dans %3 s&#xa0;; attente, puis nouvelle interrogation</translation>
    </message>
    <message>
        <source>%1 refuses to answer for now (HTTP %2, a rate limit)</source>
        <translation>%1 refuse de répondre pour le moment (HTTP %2, une limite de débit)</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Registrar link %1 not followed: %2</source>
        <translation>Lien du registrar %1 non suivi&#xa0;: %2</translation>
    </message>
    <message>
        <source>Registrar RDAP record: %1</source>
        <translation>Fiche RDAP du registrar&#xa0;: %1</translation>
    </message>
    <message>
        <source>Registrar RDAP record not read: %1</source>
        <translation>Fiche RDAP du registrar non lue&#xa0;: %1</translation>
    </message>
    <message>
        <source>Query refused, nothing was sent: %1</source>
        <translation>Requête refusée, rien n&apos;a été envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Answered without a server: %1</source>
        <translation>Répondu sans serveur&#xa0;: %1</translation>
    </message>
    <message>
        <source>AS number %1 will be asked as AS%2</source>
        <translation>Le numéro d&apos;AS %1 sera demandé sous la forme AS%2</translation>
    </message>
    <message>
        <source>Request stopped</source>
        <translation>Requête arrêtée</translation>
    </message>
    <message>
        <source>Answer to %1 taken from the cache: fetched %2 ago, at %3; nothing was sent</source>
        <translation>Réponse à %1 prise dans le cache&#xa0;: obtenue il y a %2, à %3&#xa0;; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>No stored answer to %1; nothing was sent</source>
        <translation>Aucune réponse enregistrée pour %1&#xa0;; rien n&apos;a été envoyé</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: %2</source>
        <translation>Renvoi vers %1 non suivi&#xa0;: %2</translation>
    </message>
    <message>
        <source>Redirect refused: from %1 to %2: %3</source>
        <translation>Redirection refusée&#xa0;: de %1 vers %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2: the service is unavailable for now</source>
        <translation>%1 a répondu HTTP %2&#xa0;: le service est indisponible pour le moment</translation>
    </message>
    <message>
        <source>%1 cannot be reached over HTTPS (%2); asking it over plain HTTP: the answer comes unencrypted</source>
        <translation>%1 est injoignable en HTTPS (%2)&#xa0;; interrogation en HTTP simple&#xa0;: la réponse arrive non chiffrée</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A span of time in the log, e.g. how long a server asked to be left alone.</extracomment>
        <translation>1 seconde</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n heure</numerusform>
            <numerusform>%n heures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LookupForm</name>
    <message>
        <source>The synopsis asks the network, so it is not made for an answer reopened from the history.</source>
        <translation>La synthèse interroge le réseau&#xa0;; elle n&apos;est donc pas faite pour une réponse rouverte depuis l&apos;historique.</translation>
    </message>
    <message>
        <source>─── %1 ───</source>
        <extracomment>Line between two servers&apos; answers in the Raw view; %1 the server&apos;s host name.</extracomment>
        <translation>─── %1 ───</translation>
    </message>
    <message>
        <source>Answer cut</source>
        <translation>Réponse tronquée</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Aucune réponse</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Une synthèse sera générée quand vous lancerez une recherche.</translation>
    </message>
</context>
<context>
    <name>LookupFormClass</name>
    <message>
        <source>Smart (Automatic)</source>
        <translation>Intelligent (automatique)</translation>
    </message>
    <message>
        <source>LookupForm</source>
        <translation>LookupForm</translation>
    </message>
    <message>
        <source>WhoIs:</source>
        <translation>WhoIs&#xa0;:</translation>
    </message>
    <message>
        <source>A domain, an IP address, an AS number, a handle, an e-mail or a web address</source>
        <translation>Un domaine, une adresse IP, un numéro d&apos;AS, un identifiant (handle), une adresse e-mail ou une adresse web</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Requête</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Serveur&#xa0;:</translation>
    </message>
    <message>
        <source>The server to ask, or Smart (Automatic) to find it</source>
        <translation>Le serveur à interroger, ou Automatique pour le trouver</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>WhoIs</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>Raw answer</source>
        <translation>Réponse brute</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synthèse</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
</context>
<context>
    <name>LookupJudge</name>
    <message>
        <source>HTTP status %1</source>
        <extracomment>Why an RDAP lookup failed; %1 the HTTP status code, a number.</extracomment>
        <translation>Statut HTTP %1</translation>
    </message>
    <message>
        <source>Stopped before it was done</source>
        <translation>Arrêté avant la fin</translation>
    </message>
    <message>
        <source>%1 answered that the service is unavailable for now</source>
        <translation>%1 a répondu que le service est indisponible pour le moment</translation>
    </message>
    <message>
        <source>%1 refused to answer for now (a rate limit or quota)</source>
        <translation>%1 a refusé de répondre pour le moment (limite de débit ou quota)</translation>
    </message>
    <message>
        <source>No server answers for this query</source>
        <translation>Aucun serveur ne répond pour cette requête</translation>
    </message>
    <message>
        <source>No records found</source>
        <translation>Aucun enregistrement trouvé</translation>
    </message>
    <message>
        <source>The answer was cut before its end: the time-out or a size limit ended it</source>
        <translation>La réponse a été coupée avant sa fin&#xa0;: par le délai d&apos;attente ou une limite de taille</translation>
    </message>
</context>
<context>
    <name>LookupPreferences</name>
    <message>
        <source>Automatic: RDAP first where registries must run it</source>
        <translation>Automatique&#xa0;: RDAP d&apos;abord là où les registres doivent le gérer</translation>
    </message>
    <message>
        <source>WHOIS first, then RDAP</source>
        <translation>WHOIS d&apos;abord, puis RDAP</translation>
    </message>
    <message>
        <source>RDAP only</source>
        <translation>RDAP seulement</translation>
    </message>
    <message>
        <source>Automatic asks RDAP first for generic top-level domains and for addresses and AS numbers, WHOIS first for country codes; either turns to the other when it has nothing.</source>
        <translation>Automatique interroge RDAP d&apos;abord pour les domaines génériques de premier niveau ainsi que pour les adresses et numéros d&apos;AS, WHOIS d&apos;abord pour les codes pays&#xa0;; chacun se tourne vers l&apos;autre s&apos;il n&apos;a rien.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Aucun proxy</translation>
    </message>
    <message>
        <source>SOCKS5 (host names resolved by the proxy)</source>
        <translation>SOCKS5 (noms d&apos;hôte résolus par le proxy)</translation>
    </message>
    <message>
        <source>HTTP CONNECT</source>
        <translation>HTTP CONNECT</translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation>&amp;Protocole&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;roxy:</source>
        <translation>P&amp;roxy&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte&#xa0;:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>P&amp;ort&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Nom d&apos;utilisateur&#xa0;:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Mot de passe&#xa0;:</translation>
    </message>
    <message>
        <source>A proxy needs the name or address of its host.</source>
        <translation>Un proxy a besoin du nom ou de l&apos;adresse de son hôte.</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
</context>
<context>
    <name>LookupReport</name>
    <message>
        <source>[the answer was cut before its end: the time-out or a size limit ended it]</source>
        <translation>[la réponse a été coupée avant sa fin&#xa0;: par le délai d&apos;attente ou une limite de taille]</translation>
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
        <translation>kestova-whois: %1&#xa0;; réessayez plus tard
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: no server answers for this query; name one with -s
</source>
        <extracomment>Standard error; %1 the query as typed. -s is the option, not translated.</extracomment>
        <translation>kestova-whois: %1&#xa0;: aucun serveur ne répond pour cette requête&#xa0;; indiquez-en un avec -s
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: available: the registry holds no such name
</source>
        <translation>kestova-whois: %1&#xa0;: disponible&#xa0;: le registre ne détient aucun nom de ce genre
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: reserved: the registry withholds the name
</source>
        <translation>kestova-whois: %1&#xa0;: réservé&#xa0;: le registre retient le nom
</translation>
    </message>
</context>
<context>
    <name>LookupVerdictText</name>
    <message>
        <source>Answered</source>
        <extracomment>The status bar after a lookup; %1 the host name of the server that answered.</extracomment>
        <translation>Répondu</translation>
    </message>
    <message>
        <source>Answered by %1</source>
        <translation>Répondu par %1</translation>
    </message>
    <message>
        <source>No match: %1</source>
        <extracomment>The status bar after a lookup; %1 the registry&apos;s words or &quot;the registry holds no such name&quot;.</extracomment>
        <translation>Aucune correspondance&#xa0;: %1</translation>
    </message>
    <message>
        <source>the registry holds no such name</source>
        <translation>le registre ne détient aucun nom de ce genre</translation>
    </message>
    <message>
        <source>Reserved: the registry withholds the name</source>
        <translation>Réservé&#xa0;: le registre retient le nom</translation>
    </message>
    <message>
        <source>Answered locally: special-use space, nobody was asked</source>
        <translation>Répondu localement&#xa0;: espace à usage spécial, personne n&apos;a été interrogé</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The status bar after a lookup; %1 why it failed, e.g. &quot;whois.example: host not found&quot;.</extracomment>
        <translation>Échec&#xa0;: %1</translation>
    </message>
    <message>
        <source>No service: no server answers for this query</source>
        <translation>Aucun service&#xa0;: aucun serveur ne répond pour cette requête</translation>
    </message>
    <message>
        <source>Refused for now: %1</source>
        <extracomment>The status bar after a lookup; %1 the server&apos;s words or the reason it refused (a rate limit).</extracomment>
        <translation>Refusé pour le moment&#xa0;: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <extracomment>The status bar; %1 why the query was not sent (e.g. it is no valid name).</extracomment>
        <translation>Non envoyé&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (a stored answer)</source>
        <extracomment>The status bar when the answer came from the store; %1 one of the lines above.</extracomment>
        <translation>%1 (une réponse enregistrée)</translation>
    </message>
    <message>
        <source>The answer above was cut before its end: the time-out or a size limit ended it.</source>
        <translation>La réponse ci-dessus a été coupée avant sa fin&#xa0;: par le délai d&apos;attente ou une limite de taille.</translation>
    </message>
    <message>
        <source>No match: %1.</source>
        <translation>Aucune correspondance&#xa0;: %1.</translation>
    </message>
    <message>
        <source>the registry holds no such name or object</source>
        <translation>le registre ne détient aucun nom ni objet de ce genre</translation>
    </message>
    <message>
        <source>The registry withholds this name: it is reserved, blocked or premium.</source>
        <translation>Le registre retient ce nom&#xa0;: il est réservé, bloqué ou premium.</translation>
    </message>
    <message>
        <source>No answer came.</source>
        <translation>Aucune réponse n&apos;est arrivée.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Check the network connection, the proxy settings, and whether the server is up, then try again.</source>
        <translation>Vérifiez la connexion réseau, les paramètres du proxy et que le serveur fonctionne, puis réessayez.</translation>
    </message>
    <message>
        <source>No server answers for this query: the server list names none for it.</source>
        <translation>Aucun serveur ne répond pour cette requête&#xa0;: la liste des serveurs n&apos;en indique aucun.</translation>
    </message>
    <message>
        <source>Choose a server in the Server box, or set a fallback server in the preferences.</source>
        <translation>Choisissez un serveur dans le champ Serveur, ou définissez un serveur de repli dans les préférences.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <translation>Aucune réponse&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The server limits how often it may be asked. Try again in a few minutes.</source>
        <translation>Le serveur limite la fréquence à laquelle on peut l&apos;interroger. Réessayez dans quelques minutes.</translation>
    </message>
    <message>
        <source>The lookup was stopped before an answer came.</source>
        <translation>La recherche a été arrêtée avant qu&apos;une réponse arrive.</translation>
    </message>
    <message>
        <source>The query was not sent: %1</source>
        <translation>La requête n&apos;a pas été envoyée&#xa0;: %1</translation>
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
        <translation>Requêtes &amp;récentes</translation>
    </message>
    <message>
        <source>&amp;Watch List</source>
        <translation>Liste de &amp;surveillance</translation>
    </message>
    <message>
        <source>Follow domain names: changes, expiries, a calendar of renewals</source>
        <translation>Suivre des noms de domaine&#xa0;: changements, expirations, un calendrier des renouvellements</translation>
    </message>
    <message>
        <source>&amp;Name Search</source>
        <translation>Recherche de n&amp;oms</translation>
    </message>
    <message>
        <source>Under which endings is a name still free?</source>
        <translation>Sous quelles extensions un nom est-il encore libre&#xa0;?</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>Masquer le texte de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Show Toolbar Text</source>
        <translation>Afficher le texte de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Do you want to download version %1 ?</source>
        <extracomment>Asked when a newer version is out; %1 its version number, e.g. 2.1.5.</extracomment>
        <translation>Une version plus récente de Kestova est disponible.
Voulez-vous télécharger la version %1&#xa0;?</translation>
    </message>
    <message>
        <source>No queries yet</source>
        <translation>Aucune requête pour l&apos;instant</translation>
    </message>
    <message>
        <source>%1 - %2 - %3, %4</source>
        <extracomment>An entry of File &gt; Recent Queries: %1 the query, %2 the server asked (or Smart), %3 the lookup&apos;s status, %4 the date and time it ran.</extracomment>
        <translation>%1 - %2 - %3, %4</translation>
    </message>
    <message>
        <source>%1 is watched already.</source>
        <extracomment>Status bar after Watch on the facts card; %1 a domain name.</extracomment>
        <translation>%1 est déjà surveillé.</translation>
    </message>
    <message>
        <source>%1 is on the watch list.</source>
        <translation>%1 est dans la liste de surveillance.</translation>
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
        <translation>État</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Fe&amp;nêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nouvelle fenêtre</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Stop the running request</source>
        <translation>Arrêter la requête en cours</translation>
    </message>
    <message>
        <source>&amp;Batch Lookup...</source>
        <translation>Requêtes par &amp;lot...</translation>
    </message>
    <message>
        <source>&amp;Save Result...</source>
        <translation>&amp;Enregistrer le résultat...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>Mise en page...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Clear Answer</source>
        <translation>Effacer la réponse</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Rechercher des &amp;mises à jour</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>Masquer le texte de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
</context>
<context>
    <name>NameSearch</name>
    <message>
        <source>The name has name servers in the DNS</source>
        <translation>Le nom a des serveurs de noms dans le DNS</translation>
    </message>
    <message>
        <source>The DNS gave no answer</source>
        <translation>Le DNS n&apos;a donné aucune réponse</translation>
    </message>
</context>
<context>
    <name>NameSearchTableModel</name>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Registered (DNS)</source>
        <translation>Enregistré (DNS)</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Aucun service</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>Inconnu&#xa0;: refusé pour le moment</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiration</translation>
    </message>
</context>
<context>
    <name>NameSearchWindow</name>
    <message>
        <source>Name Search</source>
        <translation>Recherche de noms</translation>
    </message>
    <message>
        <source>One name or several, separated by commas</source>
        <translation>Un nom ou plusieurs, séparés par des virgules</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom&#xa0;:</translation>
    </message>
    <message>
        <source>A set of TLDs, or your own list such as com,net,org</source>
        <translation>Un ensemble de TLD, ou votre propre liste comme com,net,org</translation>
    </message>
    <message>
        <source>&amp;TLDs:</source>
        <translation>&amp;TLD&#xa0;:</translation>
    </message>
    <message>
        <source>Prefixes, as in get,try</source>
        <translation>Préfixes, par exemple get,try</translation>
    </message>
    <message>
        <source>Suffixes, as in hub,ly</source>
        <translation>Suffixes, par exemple hub,ly</translation>
    </message>
    <message>
        <source>Also:</source>
        <translation>Aussi&#xa0;:</translation>
    </message>
    <message>
        <source>Ask the &amp;DNS first</source>
        <translation>Interroger d&apos;a&amp;bord le DNS</translation>
    </message>
    <message>
        <source>A name with name servers in the DNS is registered; its registry is not asked</source>
        <translation>Un nom avec des serveurs de noms dans le DNS est enregistré&#xa0;; son registre n&apos;est pas interrogé</translation>
    </message>
    <message>
        <source>Only a&amp;vailable</source>
        <translation>Seulement les d&amp;isponibles</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Type a name to search.</source>
        <translation>Saisissez un nom à rechercher.</translation>
    </message>
    <message>
        <source>No TLD to search: %1 names none.</source>
        <extracomment>Status of Name Search; %1 the preset or list the user typed.</extracomment>
        <translation>Aucun TLD à rechercher&#xa0;: %1 n&apos;en désigne aucun.</translation>
    </message>
    <message>
        <source>Export the Names</source>
        <translation>Exporter les noms</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n names, %2 available</source>
        <extracomment>Status of a running Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>%1 sur %n nom, disponibles&#xa0;: %2</numerusform>
            <numerusform>%1 sur %n noms, disponibles&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n names, %2 available</source>
        <extracomment>Status of a stopped Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>Arrêtée&#xa0;: %1 sur %n nom, disponibles&#xa0;: %2</numerusform>
            <numerusform>Arrêtée&#xa0;: %1 sur %n noms, disponibles&#xa0;: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names, %1 available</source>
        <extracomment>Status after a Name Search; %n names checked, %1 available ones.</extracomment>
        <translation>
            <numerusform>%n nom, disponibles&#xa0;: %1</numerusform>
            <numerusform>%n noms, disponibles&#xa0;: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Lookups</source>
        <translation>Recherches</translation>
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
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Forget every query in the history, and the answers kept for them?</source>
        <translation>Oublier toutes les requêtes de l&apos;historique, et les réponses conservées pour elles&#xa0;?</translation>
    </message>
    <message>
        <source>History Cleared</source>
        <translation>Historique effacé</translation>
    </message>
    <message>
        <source>History Not Cleared</source>
        <translation>Historique non effacé</translation>
    </message>
    <message>
        <source>&amp;Report command of watch list checks:</source>
        <translation>Commande de &amp;rapport des vérifications de la liste de surveillance&#xa0;:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Run after each check of the Watch List window that has something to report, with the reports as JSON ({&quot;reports&quot;: [...]}) on its standard input. Words are split as a shell would, but no shell runs it.</source>
        <extracomment>Tool tip of the report command field; the JSON key &quot;reports&quot; stays as it is.</extracomment>
        <translation>Exécutée après chaque vérification de la fenêtre Liste de surveillance qui a quelque chose à signaler, avec les rapports en JSON ({&quot;reports&quot;: [...]}) sur son entrée standard. Les mots sont séparés comme le ferait un shell, mais aucun shell ne l&apos;exécute.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialogClass</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Preference pages</source>
        <translation>Pages des préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Enable automatic update check at startup</source>
        <translation>Rechercher automatiquement les mises à jour au démarrage</translation>
    </message>
    <message>
        <source>Server timeout:</source>
        <translation>Délai d&apos;attente du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server timeout in seconds</source>
        <translation>Délai d&apos;attente du serveur en secondes</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Answer again from the cache for:</source>
        <translation>Réutiliser les réponses en cache pendant&#xa0;:</translation>
    </message>
    <message>
        <source>How long an answer is given again without asking the server; 0 turns the cache off. Shift with Go always asks the server.</source>
        <translation>Durée pendant laquelle une réponse est redonnée sans interroger le serveur&#xa0;; 0 désactive le cache. Maj avec Lancer interroge toujours le serveur.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>Forgets the queries run so far and the answers stored for them.</source>
        <translation>Oublie les requêtes effectuées jusqu&apos;ici et les réponses enregistrées pour elles.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Effacer l&apos;historique</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Server Response Header:</source>
        <translation>En-tête de la réponse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server response header text colour</source>
        <translation>Couleur du texte de l&apos;en-tête de la réponse du serveur</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Server response header background colour</source>
        <translation>Couleur de fond de l&apos;en-tête de la réponse du serveur</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>Server response header font</source>
        <translation>Police de l&apos;en-tête de la réponse du serveur</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Server response header example</source>
        <translation>Exemple d&apos;en-tête de la réponse du serveur</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Server Response Content:</source>
        <translation>Contenu de la réponse du serveur&#xa0;:</translation>
    </message>
    <message>
        <source>Server response content text colour</source>
        <translation>Couleur du texte du contenu de la réponse du serveur</translation>
    </message>
    <message>
        <source>Server response content background colour</source>
        <translation>Couleur de fond du contenu de la réponse du serveur</translation>
    </message>
    <message>
        <source>Server response content font</source>
        <translation>Police du contenu de la réponse du serveur</translation>
    </message>
    <message>
        <source>Server response content example</source>
        <translation>Exemple de contenu de la réponse du serveur</translation>
    </message>
    <message>
        <source>Log Information Message:</source>
        <translation>Journal – informations&#xa0;:</translation>
    </message>
    <message>
        <source>Log information message colour</source>
        <translation>Couleur des informations du journal</translation>
    </message>
    <message>
        <source>Log information message font</source>
        <translation>Police des informations du journal</translation>
    </message>
    <message>
        <source>Log information message example</source>
        <translation>Exemple d&apos;information du journal</translation>
    </message>
    <message>
        <source>Log Warnings:</source>
        <translation>Journal – avertissements&#xa0;:</translation>
    </message>
    <message>
        <source>Log warning colour</source>
        <translation>Couleur des avertissements du journal</translation>
    </message>
    <message>
        <source>Log warning font</source>
        <translation>Police des avertissements du journal</translation>
    </message>
    <message>
        <source>Log warning example</source>
        <translation>Exemple d&apos;avertissement du journal</translation>
    </message>
    <message>
        <source>Log Error Messages:</source>
        <translation>Journal – erreurs&#xa0;:</translation>
    </message>
    <message>
        <source>Log error message colour</source>
        <translation>Couleur des messages d&apos;erreur du journal</translation>
    </message>
    <message>
        <source>Log error message font</source>
        <translation>Police des messages d&apos;erreur du journal</translation>
    </message>
    <message>
        <source>Log error message example</source>
        <translation>Exemple de message d&apos;erreur du journal</translation>
    </message>
    <message>
        <source>WhoIs Servers</source>
        <translation>Serveurs WhoIs</translation>
    </message>
    <message>
        <source>Current WhoIs Servers Configuration Date:</source>
        <translation>Date de la configuration actuelle des serveurs WhoIs&#xa0;:</translation>
    </message>
    <message>
        <source>Current WhoIs servers configuration date</source>
        <translation>Date de la configuration actuelle des serveurs WhoIs</translation>
    </message>
    <message>
        <source>Fallback WhoIs Server:</source>
        <translation>Serveur WhoIs de secours&#xa0;:</translation>
    </message>
    <message>
        <source>Fallback WhoIs server</source>
        <translation>Serveur WhoIs de secours</translation>
    </message>
    <message>
        <source>Use fallback server exclusively</source>
        <translation>Utiliser uniquement le serveur de secours</translation>
    </message>
    <message>
        <source>Start Configuration Update</source>
        <translation>Mettre à jour la configuration</translation>
    </message>
</context>
<context>
    <name>ProtocolOrder</name>
    <message>
        <source>RDAP only, although WHOIS was chosen: the registry of .%1 runs no WHOIS service</source>
        <translation>RDAP seulement, bien que WHOIS ait été choisi&#xa0;: le registre de .%1 ne gère aucun service WHOIS</translation>
    </message>
    <message>
        <source>RDAP only: the registry of .%1 runs no WHOIS service</source>
        <translation>RDAP seulement&#xa0;: le registre de .%1 ne gère aucun service WHOIS</translation>
    </message>
    <message>
        <source>RDAP only, as chosen</source>
        <translation>RDAP seulement, comme choisi</translation>
    </message>
    <message>
        <source>WHOIS first: .%1 is a country-code top-level domain</source>
        <extracomment>Log line; %1 a top-level domain without its dot, e.g. &quot;de&quot;.</extracomment>
        <translation>WHOIS d&apos;abord&#xa0;: .%1 est un domaine de premier niveau national</translation>
    </message>
    <message>
        <source>RDAP first: .%1 is a generic top-level domain with an RDAP service</source>
        <translation>RDAP d&apos;abord&#xa0;: .%1 est un domaine générique de premier niveau avec un service RDAP</translation>
    </message>
    <message>
        <source>RDAP first: its regional registry has an RDAP service</source>
        <translation>RDAP d&apos;abord&#xa0;: son registre régional a un service RDAP</translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy %1 is neither socks5://host:port nor http://host:port.</source>
        <extracomment>%1 the proxy as the user gave it. socks5://host:port and http://host:port are forms to keep.</extracomment>
        <translation>Le proxy %1 n&apos;est ni socks5://hôte:port ni http://hôte:port.</translation>
    </message>
    <message>
        <source>The proxy %1 names no host.</source>
        <translation>Le proxy %1 ne désigne aucun hôte.</translation>
    </message>
    <message>
        <source>The proxy %1 has a path; give only host and port.</source>
        <translation>Le proxy %1 a un chemin&#xa0;; indiquez seulement l&apos;hôte et le port.</translation>
    </message>
    <message>
        <source>The proxy port of %1 is out of range.</source>
        <translation>Le port du proxy %1 est hors limites.</translation>
    </message>
</context>
<context>
    <name>ProxyPassword</name>
    <message>
        <source>No keyring (the desktop&apos;s Secret Service) is running, so the proxy password is not stored anywhere: it is asked for once each time the program starts.</source>
        <translation>Aucun trousseau (le Secret Service du bureau) n&apos;est actif&#xa0;; le mot de passe du proxy n&apos;est donc enregistré nulle part&#xa0;: il est demandé une fois à chaque démarrage du programme.</translation>
    </message>
    <message>
        <source>no keyring</source>
        <translation>aucun trousseau</translation>
    </message>
    <message>
        <source>The keyring holds no password for this proxy.</source>
        <translation>Le trousseau ne contient aucun mot de passe pour ce proxy.</translation>
    </message>
</context>
<context>
    <name>QAbstractSocket</name>
    <message>
        <source>Socket operation timed out</source>
        <translation>L&apos;opération sur le socket a expiré</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Hôte introuvable</translation>
    </message>
</context>
<context>
    <name>QNativeSocketEngine</name>
    <message>
        <source>Connection refused</source>
        <translation>Connexion refusée</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Réseau inaccessible</translation>
    </message>
    <message>
        <source>Host unreachable</source>
        <translation>Hôte inaccessible</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>La connexion a expiré</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permission refusée</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Proxy password</source>
        <translation>Mot de passe du proxy</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Mot de passe pour %1&#xa0;:</translation>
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
        <translation>seules les adresses HTTPS sont suivies</translation>
    </message>
    <message>
        <source>Not an RDAP address: %1</source>
        <translation>Pas une adresse RDAP&#xa0;: %1</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Requête annulée</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 ms</source>
        <translation>Aucune réponse de %1 en %2 ms</translation>
    </message>
    <message>
        <source>Redirect from %1 to %2 not followed: %3</source>
        <translation>Redirection de %1 vers %2 non suivie&#xa0;: %3</translation>
    </message>
    <message numerus="yes">
        <source>More than %n redirects, the last to %1</source>
        <translation>
            <numerusform>Plus de %n redirection, la dernière vers %1</numerusform>
            <numerusform>Plus de %n redirections, la dernière vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>Arrêté avant que %1 soit interrogé</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read: %2</source>
        <translation>La réponse de %1 n&apos;a pas pu être lue&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RdapRenderer</name>
    <message>
        <source>Registered</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Last Changed</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>RDAP Database Updated</source>
        <translation>Base RDAP mise à jour</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transféré</translation>
    </message>
    <message>
        <source>Re-registered</source>
        <translation>Réenregistré</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Reinstated</source>
        <translation>Rétabli</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Déverrouillé</translation>
    </message>
    <message>
        <source>[answer cut after %1 lines]</source>
        <extracomment>Ends an RDAP answer shown as text that was too long; %1 the number of lines kept.</extracomment>
        <translation>[réponse coupée après %1 lignes]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>An event of an RDAP answer; %1 its date, %2 who acted (a registrar&apos;s name or handle).</extracomment>
        <translation>%1 par %2</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Name Server</source>
        <translation>Serveur de noms</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lien</translation>
    </message>
    <message>
        <source> (reason: %1)</source>
        <translation> (motif&#xa0;: %1)</translation>
    </message>
    <message>
        <source> [%1]</source>
        <translation> [%1]</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Masqué</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entité</translation>
    </message>
    <message>
        <source>Entity (%1)</source>
        <translation>Entité (%1)</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>[further entities not shown]</source>
        <translation>[autres entités non affichées]</translation>
    </message>
    <message>
        <source>%1 (IANA ID %2)</source>
        <extracomment>%1 a registrar&apos;s name, %2 its IANA number.</extracomment>
        <translation>%1 (ID IANA %2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nom de domaine</translation>
    </message>
    <message>
        <source>Domain Name (Unicode)</source>
        <translation>Nom de domaine (Unicode)</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>CIDR</source>
        <translation>CIDR</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Parent Handle</source>
        <translation>Identifiant parent</translation>
    </message>
    <message>
        <source>AS Number</source>
        <translation>Numéro d&apos;AS</translation>
    </message>
    <message>
        <source>WHOIS Server</source>
        <translation>Serveur WHOIS</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>signé</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>non signé</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: %1 at byte %2</source>
        <extracomment>%1 the JSON parser&apos;s error (from Qt), %2 the byte offset where it found it.</extracomment>
        <translation>Réponse RDAP malformée&#xa0;: %1 à l&apos;octet %2</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: not a JSON object</source>
        <translation>Réponse RDAP malformée&#xa0;: pas un objet JSON</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: no object class and no search results</source>
        <translation>Réponse RDAP malformée&#xa0;: ni classe d&apos;objet ni résultats de recherche</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Avis</translation>
    </message>
</context>
<context>
    <name>ReferralPolicy</name>
    <message>
        <source>the address of %1 could not be looked up in time</source>
        <extracomment>Why a referral is not followed; %1 a server&apos;s host name.</extracomment>
        <translation>l&apos;adresse de %1 n&apos;a pas pu être résolue à temps</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4)</source>
        <extracomment>Why a referral is not followed; %1 an address, %2 a special-use range (e.g. 10.0.0.0/8), %3 its name (e.g. Private-Use), %4 the RFC that sets it aside (e.g. RFC 1918).</extracomment>
        <translation>%1 est dans %2, %3 (%4)</translation>
    </message>
    <message>
        <source>port %1 is not the HTTPS port 443</source>
        <translation>le port %1 n&apos;est pas le port HTTPS 443</translation>
    </message>
    <message>
        <source>port %1 is not a WHOIS port (43 or 4321)</source>
        <translation>le port %1 n&apos;est pas un port WHOIS (43 ou 4321)</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>the report command is empty</source>
        <translation>la commande de rapport est vide</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>%1 n&apos;a pas pu être lancé&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 did not end within %2 s and was stopped</source>
        <translation>%1 ne s&apos;est pas terminé en %2 s et a été arrêté</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 the report command&apos;s program.</extracomment>
        <translation>%1 a planté</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 s&apos;est terminé avec le code %2</translation>
    </message>
    <message>
        <source>the report command of the last check is still running</source>
        <translation>la commande de rapport de la dernière vérification est toujours en cours</translation>
    </message>
</context>
<context>
    <name>RequestStatus</name>
    <message>
        <source>Server being asked</source>
        <translation>Serveur interrogé</translation>
    </message>
    <message>
        <source>Time since the request began</source>
        <translation>Temps écoulé depuis le début de la requête</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds since a lookup began, in the status bar; %1 a number such as 12.3.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Request running</source>
        <translation>Requête en cours</translation>
    </message>
    <message>
        <source>Starting the request…</source>
        <translation>Démarrage de la requête…</translation>
    </message>
    <message>
        <source>Asking %1…</source>
        <extracomment>Status bar during a lookup; %1 the server&apos;s host name.</extracomment>
        <translation>Interrogation de %1…</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s, as %1 asked, before asking again…</source>
        <extracomment>Status bar while a server makes us wait; %n seconds, %1 the server&apos;s host name.</extracomment>
        <translation>
            <numerusform>Attente de %n s, comme %1 l&apos;a demandé, avant de réessayer…</numerusform>
            <numerusform>Attente de %n s, comme %1 l&apos;a demandé, avant de réessayer…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoutingReport</name>
    <message>
        <source>Show on Map</source>
        <translation>Afficher sur la carte</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;City:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Ville&#xa0;:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Region:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Région&#xa0;:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Country:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Pays&#xa0;:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Longitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Longitude&#xa0;:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Latitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Latitude&#xa0;:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The IP address &lt;b&gt;%1&lt;/b&gt; is part of the network prefix &lt;b&gt;%2&lt;/b&gt; whose origin autonomous system is &lt;b&gt;%3&lt;/b&gt;.</source>
        <translation>L&apos;adresse IP &lt;b&gt;%1&lt;/b&gt; fait partie du préfixe réseau &lt;b&gt;%2&lt;/b&gt;, dont le système autonome d&apos;origine est &lt;b&gt;%3&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The best point of lawful intercept is within the facilities of &lt;b&gt;</source>
        <translation>Le meilleur point d&apos;interception légale se trouve dans les installations de &lt;b&gt;</translation>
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
        <translation>Aucun TLD à rechercher&#xa0;: %1 n&apos;en désigne aucun.</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n name(s) on %1 registry back-end(s); %2 need no query; at most about %3 when the DNS knows none of them
</source>
        <translation>
            <numerusform>kestova-whois: %n nom sur %1 back-end(s) de registre&#xa0;; %2 sans requête&#xa0;; au plus environ %3 si le DNS n&apos;en connaît aucun
</numerusform>
            <numerusform>kestova-whois: %n noms sur %1 back-end(s) de registre&#xa0;; %2 sans requête&#xa0;; au plus environ %3 si le DNS n&apos;en connaît aucun
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchOptions</name>
    <message>
        <source>Ask under which TLDs each LABEL (comma-separated) is still free; rows stream as they come. Exits with 0 when some name is available, else 1.</source>
        <translation>Demander sous quels TLD chaque LABEL (séparés par des virgules) est encore libre&#xa0;; les lignes s&apos;affichent au fil de l&apos;eau. Sort avec 0 si un nom est disponible, sinon avec 1.</translation>
    </message>
    <message>
        <source>LABELS</source>
        <translation>LABELS</translation>
    </message>
    <message>
        <source>The TLDs of a search: a preset (popular, the default; tech; country; generic; all; or one of your own) or a list such as com,net,org.</source>
        <translation>Les TLD d&apos;une recherche&#xa0;: un préréglage (popular, par défaut&#xa0;; tech&#xa0;; country&#xa0;; generic&#xa0;; all&#xa0;; ou un des vôtres) ou une liste comme com,net,org.</translation>
    </message>
    <message>
        <source>PRESET|LIST</source>
        <translation>PRESET|LIST</translation>
    </message>
    <message>
        <source>Also search each label with these prefixes, as in get,try.</source>
        <translation>Rechercher aussi chaque étiquette avec ces préfixes, par exemple get,try.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Also search each label with these suffixes, as in hub,ly.</source>
        <translation>Rechercher aussi chaque étiquette avec ces suffixes, par exemple hub,ly.</translation>
    </message>
    <message>
        <source>Show only the names of a search that are available.</source>
        <translation>N&apos;afficher que les noms disponibles d&apos;une recherche.</translation>
    </message>
    <message>
        <source>Ask the registry of every name of a search; without it, a name with name servers in the DNS counts as registered and its registry is not asked.</source>
        <translation>Interroger le registre de chaque nom d&apos;une recherche&#xa0;; sans cette option, un nom avec des serveurs de noms dans le DNS compte comme enregistré et son registre n&apos;est pas interrogé.</translation>
    </message>
    <message>
        <source>--search takes its labels as its value, not as a query.</source>
        <translation>--search prend ses étiquettes comme valeur, pas comme requête.</translation>
    </message>
    <message>
        <source>--search cannot be combined with --%1.</source>
        <translation>--search ne peut pas être combiné avec --%1.</translation>
    </message>
    <message>
        <source>--search needs at least one label.</source>
        <translation>--search a besoin d&apos;au moins une étiquette.</translation>
    </message>
    <message>
        <source>--tlds is empty.</source>
        <translation>--tlds est vide.</translation>
    </message>
    <message>
        <source>The format of a search must be text, csv, jsonl or json.</source>
        <translation>Le format d&apos;une recherche doit être text, csv, jsonl ou json.</translation>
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
        <translation>%1/%2 noms (%3), %4/s, temps restant %5</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The port &quot;%1&quot; is no number from 1 to 65535.</source>
        <translation>Le port «&#xa0;%1&#xa0;» n&apos;est pas un nombre de 1 à 65535.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; lacks the closing bracket of its IPv6 address.</source>
        <translation>Il manque au serveur «&#xa0;%1&#xa0;» le crochet fermant de son adresse IPv6.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has text after its bracketed address that is no port.</source>
        <translation>Le serveur «&#xa0;%1&#xa0;» a après son adresse entre crochets du texte qui n&apos;est pas un port.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in brackets is no IPv6 address.</source>
        <translation>«&#xa0;%1&#xa0;» entre crochets n&apos;est pas une adresse IPv6.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has more than one colon; write an IPv6 address with a port in brackets, as in [2001:db8::1]:43.</source>
        <translation>Le serveur «&#xa0;%1&#xa0;» contient plus d&apos;un deux-points&#xa0;; écrivez une adresse IPv6 avec un port entre crochets, comme dans [2001:db8::1]:43.</translation>
    </message>
    <message>
        <source>The server name is empty.</source>
        <translation>Le nom du serveur est vide.</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>Arrêté avant que %1 soit interrogé</translation>
    </message>
</context>
<context>
    <name>ServerListChoice</name>
    <message>
        <source>Cannot use the server list %1: %2</source>
        <translation>Impossible d&apos;utiliser la liste des serveurs %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ServerListDocument</name>
    <message>
        <source>the document has a document type declaration</source>
        <translation>le document a une déclaration de type de document</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>le document est imbriqué trop profondément</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>le document fait référence à une entité non déclarée</translation>
    </message>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>le document dépasse %1 octets</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
</context>
<context>
    <name>ServerListLocation</name>
    <message>
        <source>The server list %1 cannot be read (%2) and could not be moved aside.</source>
        <extracomment>%1 the server list file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>La liste des serveurs %1 est illisible (%2) et n&apos;a pas pu être mise de côté.</translation>
    </message>
    <message>
        <source>The server list %1 could not be read (%2). It was moved to %3 and the list %4 is used instead.</source>
        <extracomment>%1 the unreadable file&apos;s path, %2 why, %3 where it was moved, %4 the list used instead.</extracomment>
        <translation>La liste des serveurs %1 n&apos;a pas pu être lue (%2). Elle a été déplacée vers %3 et la liste %4 est utilisée à la place.</translation>
    </message>
</context>
<context>
    <name>ServerListReader</name>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>le document dépasse %1 octets</translation>
    </message>
    <message>
        <source>the document has a document type declaration</source>
        <translation>le document a une déclaration de type de document</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>le document fait référence à une entité non déclarée</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>le document est imbriqué trop profondément</translation>
    </message>
</context>
<context>
    <name>ServerListUpdateDialogClass</name>
    <message>
        <source>Checking for Servers List Updates</source>
        <translation>Recherche de mises à jour de la liste des serveurs</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>Recherche de mises à jour....</translation>
    </message>
</context>
<context>
    <name>ShellWords</name>
    <message>
        <source>the command has an unterminated single quote</source>
        <translation>la commande contient un guillemet simple non fermé</translation>
    </message>
    <message>
        <source>the command has an unterminated double quote</source>
        <translation>la commande contient un guillemet double non fermé</translation>
    </message>
    <message>
        <source>the command ends in a backslash</source>
        <translation>la commande se termine par une barre oblique inverse</translation>
    </message>
</context>
<context>
    <name>SmartResolver</name>
    <message>
        <source>The top-level domain .%1 has left the root zone: no name under it exists any more, and no registry answers for it.</source>
        <translation>Le domaine de premier niveau .%1 a quitté la zone racine&#xa0;: aucun nom sous lui n&apos;existe plus, et aucun registre ne répond pour lui.</translation>
    </message>
    <message>
        <source>local answer</source>
        <translation>réponse locale</translation>
    </message>
    <message>
        <source>%1 does not answer for this query: %2</source>
        <translation>%1 ne répond pas pour cette requête&#xa0;: %2</translation>
    </message>
    <message>
        <source>The RDAP service gave no usable answer</source>
        <translation>Le service RDAP n&apos;a donné aucune réponse exploitable</translation>
    </message>
</context>
<context>
    <name>SocketConnector</name>
    <message>
        <source>Stopped while connecting to %1</source>
        <translation>Arrêté pendant la connexion à %1</translation>
    </message>
</context>
<context>
    <name>SpecialUse</name>
    <message>
        <source>&quot;this network&quot; addresses</source>
        <translation>adresses «&#xa0;ce réseau&#xa0;»</translation>
    </message>
    <message>
        <source>private-use address space</source>
        <translation>espace d&apos;adressage à usage privé</translation>
    </message>
    <message>
        <source>shared address space for carrier-grade NAT</source>
        <translation>espace d&apos;adressage partagé pour le CGNAT</translation>
    </message>
    <message>
        <source>loopback addresses</source>
        <translation>adresses de bouclage</translation>
    </message>
    <message>
        <source>link-local addresses</source>
        <translation>adresses lien-local</translation>
    </message>
    <message>
        <source>IETF protocol assignments</source>
        <translation>attributions de protocole de l&apos;IETF</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-1)</source>
        <translation>adresses de documentation (TEST-NET-1)</translation>
    </message>
    <message>
        <source>benchmarking addresses</source>
        <translation>adresses de banc d&apos;essai</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-2)</source>
        <translation>adresses de documentation (TEST-NET-2)</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-3)</source>
        <translation>adresses de documentation (TEST-NET-3)</translation>
    </message>
    <message>
        <source>multicast addresses</source>
        <translation>adresses de multidiffusion</translation>
    </message>
    <message>
        <source>the limited broadcast address</source>
        <translation>l&apos;adresse de diffusion limitée</translation>
    </message>
    <message>
        <source>reserved address space</source>
        <translation>espace d&apos;adressage réservé</translation>
    </message>
    <message>
        <source>the unspecified address</source>
        <translation>l&apos;adresse non spécifiée</translation>
    </message>
    <message>
        <source>the loopback address</source>
        <translation>l&apos;adresse de bouclage</translation>
    </message>
    <message>
        <source>discard-only addresses</source>
        <translation>adresses de rejet</translation>
    </message>
    <message>
        <source>documentation addresses</source>
        <translation>adresses de documentation</translation>
    </message>
    <message>
        <source>unique local addresses</source>
        <translation>adresses locales uniques</translation>
    </message>
    <message>
        <source>deprecated site-local addresses</source>
        <translation>adresses site-local obsolètes</translation>
    </message>
    <message>
        <source>a reserved AS number</source>
        <translation>un numéro d&apos;AS réservé</translation>
    </message>
    <message>
        <source>AS_TRANS, the stand-in for 32-bit AS numbers</source>
        <translation>AS_TRANS, le remplaçant des numéros d&apos;AS sur 32 bits</translation>
    </message>
    <message>
        <source>AS numbers for documentation</source>
        <translation>numéros d&apos;AS pour la documentation</translation>
    </message>
    <message>
        <source>private-use AS numbers</source>
        <translation>numéros d&apos;AS à usage privé</translation>
    </message>
    <message>
        <source>%1 is %2 (%3). No registry holds it, so no server is asked.</source>
        <translation>%1 est %2 (%3). Aucun registre n&apos;en a la charge&#xa0;; aucun serveur n&apos;est donc interrogé.</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4). No registry holds it, so no server is asked.</source>
        <translation>%1 est dans %2, %3 (%4). Aucun registre n&apos;en a la charge&#xa0;; aucun serveur n&apos;est donc interrogé.</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Status: %1</source>
        <extracomment>Spoken name of the facts card&apos;s status badge; %1 the status, e.g. Registered.</extracomment>
        <translation>État&#xa0;: %1</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Réservé</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>Inconnu&#xa0;: refusé pour le moment</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 cannot be written: the file is read-only (%2)</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: le fichier est en lecture seule (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>StoreHousekeeping</name>
    <message>
        <source>the time of the last housekeeping is missing</source>
        <translation>l&apos;heure du dernier entretien manque</translation>
    </message>
</context>
<context>
    <name>StorePreparation</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Impossible de créer le dossier de %1.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir la base de données %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be used and could not be moved aside: %2</source>
        <extracomment>%1 the database file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>La base de données %1 est inutilisable et n&apos;a pas pu être mise de côté&#xa0;: %2</translation>
    </message>
    <message>
        <source>The database of answers and history %1 could not be read (%2). It was moved to %3 and a new one was started.</source>
        <translation>La base de données des réponses et de l&apos;historique %1 n&apos;a pas pu être lue (%2). Elle a été déplacée vers %3 et une nouvelle a été créée.</translation>
    </message>
    <message>
        <source>The database of answers and history %1 was written by a newer version of Kestova Pro (version %2 of its tables; this one knows up to %3). It was moved to %4 and a new one was started.</source>
        <translation>La base de données des réponses et de l&apos;historique %1 a été écrite par une version plus récente de Kestova Pro (version %2 de ses tables&#xa0;; celle-ci connaît jusqu&apos;à la %3). Elle a été déplacée vers %4 et une nouvelle a été créée.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.</source>
        <translation>Impossible d&apos;ouvrir la base de données %1.</translation>
    </message>
    <message>
        <source>The database %1 could not be brought up to date: %2</source>
        <translation>La base de données %1 n&apos;a pas pu être mise à jour&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>SynopsisComposer</name>
    <message>
        <source>There is no synopsis data.</source>
        <translation>Il n&apos;y a aucune donnée de synthèse.</translation>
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
        <translation>ROUTAGE</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>EMPLACEMENT</translation>
    </message>
    <message>
        <source>INTERCEPT</source>
        <translation>INTERCEPTION</translation>
    </message>
    <message>
        <source>Multiple mail exchangers were found for the e-mail address &lt;b&gt;</source>
        <translation>Plusieurs serveurs de messagerie ont été trouvés pour l&apos;adresse e-mail &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;. All the records will be listed below, but only the mail exchanger with the highest preference (&lt;b&gt;</source>
        <translation>&lt;/b&gt;. Tous les enregistrements sont listés ci-dessous, mais seul le serveur de messagerie de plus haute préférence (&lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;) will be used for the analysis.</source>
        <translation>&lt;/b&gt;) sera utilisé pour l&apos;analyse.</translation>
    </message>
    <message>
        <source>One mail exchanger was found for the e-mail address &lt;b&gt;</source>
        <translation>Un serveur de messagerie a été trouvé pour l&apos;adresse e-mail &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;.</source>
        <translation>&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Mail Exchangers (DNS MX records) for &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</source>
        <translation>&lt;br /&gt;Serveurs de messagerie (enregistrements DNS MX) pour &lt;b&gt;%1&lt;/b&gt;&#xa0;:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Hostname&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Nom d&apos;hôte&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;IP Address&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;Adresse IP&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;Preference&lt;br /&gt;(lower = more specific)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;Préférence&lt;br /&gt;(plus bas = plus spécifique)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;A-record only&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;Enregistrement A seulement&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; did not resolve: DNS holds no address record for it.</source>
        <translation>Le nom &lt;b&gt;%1&lt;/b&gt; n&apos;a pas été résolu&#xa0;: le DNS ne contient aucun enregistrement d&apos;adresse pour lui.</translation>
    </message>
    <message>
        <source>Multiple DNS address records were found for the hostname &lt;b&gt;%1&lt;/b&gt;. </source>
        <translation>Plusieurs enregistrements d&apos;adresse DNS ont été trouvés pour le nom d&apos;hôte &lt;b&gt;%1&lt;/b&gt;. </translation>
    </message>
    <message>
        <source>All the records will be listed below, but the first record (&lt;b&gt;%1&lt;/b&gt;) will be used for the analysis.</source>
        <translation>Tous les enregistrements sont listés ci-dessous, mais le premier (&lt;b&gt;%1&lt;/b&gt;) sera utilisé pour l&apos;analyse.</translation>
    </message>
    <message>
        <source>One DNS address record was found for the hostname &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;).</source>
        <translation>Un enregistrement d&apos;adresse DNS a été trouvé pour le nom d&apos;hôte &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Forward DNS (A-records)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;DNS direct (enregistrements A)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Reverse DNS (PTR-record)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;DNS inverse (enregistrement PTR)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Name&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Autre nom&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Names&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Autres noms&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>No routing data for &lt;b&gt;%1&lt;/b&gt;: the routing service %2 could not be asked (%3).</source>
        <translation>Aucune donnée de routage pour &lt;b&gt;%1&lt;/b&gt;&#xa0;: le service de routage %2 n&apos;a pas pu être interrogé (%3).</translation>
    </message>
</context>
<context>
    <name>SynopsisRequest</name>
    <message>
        <source>There is currently no mail server associated
with </source>
        <translation>Aucun serveur de messagerie n&apos;est actuellement associé
à </translation>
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
        <translation>Une synthèse sera générée quand vous lancerez une recherche.</translation>
    </message>
</context>
<context>
    <name>SynopsisWidgetClass</name>
    <message>
        <source>Generating synopsis...</source>
        <translation>Création de la synthèse...</translation>
    </message>
    <message>
        <source>Synopsis progress</source>
        <translation>Progression de la synthèse</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Une synthèse sera créée lorsque vous lancerez une requête.</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Synthèse</translation>
    </message>
</context>
<context>
    <name>SynopsisWorker</name>
    <message>
        <source>The previous synopsis is still stopping; trace again to generate one.</source>
        <translation>La synthèse précédente est encore en cours d&apos;arrêt&#xa0;; relancez la recherche pour en générer une.</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Une synthèse sera générée quand vous lancerez une recherche.</translation>
    </message>
    <message>
        <source>Generating synopsis...</source>
        <translation>Génération de la synthèse...</translation>
    </message>
    <message>
        <source>Generating e-mail synopsis...</source>
        <translation>Génération de la synthèse e-mail...</translation>
    </message>
    <message>
        <source>Generating DNS synopsis...</source>
        <translation>Génération de la synthèse DNS...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Generating routing synopsis...</source>
        <translation>Génération de la synthèse de routage...</translation>
    </message>
    <message>
        <source>Generating intercept synopsis...</source>
        <translation>Génération de la synthèse d&apos;interception...</translation>
    </message>
</context>
<context>
    <name>TerminalPrompt</name>
    <message>
        <source>Password for %1: </source>
        <translation>Mot de passe pour %1&#xa0;: </translation>
    </message>
</context>
<context>
    <name>TldRouting</name>
    <message>
        <source>No name before the TLD</source>
        <translation>Aucun nom avant le TLD</translation>
    </message>
    <message>
        <source>Not a valid international name</source>
        <translation>Pas un nom international valide</translation>
    </message>
    <message>
        <source>The name holds characters a domain name cannot</source>
        <translation>Le nom contient des caractères interdits dans un nom de domaine</translation>
    </message>
    <message>
        <source>A name cannot start or end with a hyphen</source>
        <translation>Un nom ne peut pas commencer ou finir par un trait d&apos;union</translation>
    </message>
    <message>
        <source>Hyphens in the third and fourth place are kept for encoded names</source>
        <translation>Les traits d&apos;union en troisième et quatrième positions sont réservés aux noms encodés</translation>
    </message>
    <message>
        <source>The TLD has left the root zone</source>
        <translation>Le TLD a quitté la zone racine</translation>
    </message>
    <message>
        <source>No such TLD in the root zone</source>
        <translation>Ce TLD n&apos;existe pas dans la zone racine</translation>
    </message>
    <message>
        <source>The TLD takes no registrations</source>
        <translation>Le TLD n&apos;accepte pas d&apos;enregistrements</translation>
    </message>
    <message>
        <source>No WHOIS server or RDAP service answers for the TLD</source>
        <translation>Aucun serveur WHOIS ni service RDAP ne répond pour le TLD</translation>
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
        <translation>Une nouvelle version de Kestova est disponible.&lt;br&gt;Voulez-vous télécharger la version 2.0&#xa0;?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
</context>
<context>
    <name>VersionChecker</name>
    <message>
        <source>%1 is no web address</source>
        <translation>%1 n&apos;est pas une adresse web</translation>
    </message>
    <message>
        <source>the server answered HTTP status %1</source>
        <translation>le serveur a répondu avec le statut HTTP %1</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>le serveur n&apos;a donné aucune réponse exploitable</translation>
    </message>
    <message>
        <source>more than %1 redirects</source>
        <translation>plus de %1 redirections</translation>
    </message>
    <message>
        <source>the answer named no version</source>
        <translation>la réponse n&apos;indiquait aucune version</translation>
    </message>
    <message numerus="yes">
        <source>no answer came within %n seconds</source>
        <translation>
            <numerusform>aucune réponse n&apos;est arrivée en %n seconde</numerusform>
            <numerusform>aucune réponse n&apos;est arrivée en %n secondes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>%1: added
</source>
        <translation>%1&#xa0;: ajouté
</translation>
    </message>
    <message>
        <source>%1: removed
</source>
        <translation>%1&#xa0;: retiré
</translation>
    </message>
    <message>
        <source>%1: already watched
</source>
        <translation>%1&#xa0;: déjà surveillé
</translation>
    </message>
    <message>
        <source>kestova-whois: the watch list is empty; add a name with &quot;kestova-whois --watch add NAME&quot;
</source>
        <translation>kestova-whois: la liste de surveillance est vide&#xa0;; ajoutez un nom avec &quot;kestova-whois --watch add NAME&quot;
</translation>
    </message>
    <message>
        <source>the watch list cannot be read: %1</source>
        <translation>impossible de lire la liste de surveillance&#xa0;: %1</translation>
    </message>
    <message>
        <source>  (expiry entered by you)</source>
        <translation>  (expiration saisie par vous)</translation>
    </message>
    <message>
        <source>%1: expires today (%2)
</source>
        <translation>%1&#xa0;: expire aujourd&apos;hui (%2)
</translation>
    </message>
    <message>
        <source>%1: expires in 1 day (%2)
</source>
        <translation>%1&#xa0;: expire dans 1 jour (%2)
</translation>
    </message>
    <message>
        <source>%1: not checked: %2
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %2 why the lookup failed.</extracomment>
        <translation>%1&#xa0;: non vérifié&#xa0;: %2
</translation>
    </message>
    <message>
        <source>kestova-whois: %1 is no date; give it as YYYY-MM-DD
</source>
        <translation>kestova-whois: %1 n&apos;est pas une date&#xa0;; donnez-la sous la forme YYYY-MM-DD
</translation>
    </message>
    <message>
        <source>%1: expiry entered by you cleared
</source>
        <translation>%1&#xa0;: expiration saisie par vous effacée
</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you
</source>
        <translation>%1&#xa0;: expire le %2, saisie par vous
</translation>
    </message>
    <message>
        <source>kestova-whois: the report command failed: %1
</source>
        <translation>kestova-whois: la commande de rapport a échoué&#xa0;: %1
</translation>
    </message>
    <message>
        <source>the watch list cannot be opened: %1</source>
        <translation>impossible d&apos;ouvrir la liste de surveillance&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: expired %n days ago (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: expiré depuis %n jour (%2)
</numerusform>
            <numerusform>%1&#xa0;: expiré depuis %n jours (%2)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: expires in %n days (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1&#xa0;: expire dans %n jour (%2)
</numerusform>
            <numerusform>%1&#xa0;: expire dans %n jours (%2)
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchFieldText</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>Serveurs de noms</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>Registrant organisation</source>
        <translation>Organisation du titulaire</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>the watch list could not be written: %1</source>
        <translation>la liste de surveillance n&apos;a pas pu être écrite&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a domain name, %2 why it could not be added to the watch list.</extracomment>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>its snapshot could not be stored: %1</source>
        <translation>son instantané n&apos;a pas pu être enregistré&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 (entered by you)</source>
        <extracomment>A change of the expiry date in the watch list; %1 the date the user entered.</extracomment>
        <translation>%1 (saisie par vous)</translation>
    </message>
</context>
<context>
    <name>WatchNagiosSummary</name>
    <message>
        <source>not checked: no answer came</source>
        <translation>non vérifié&#xa0;: aucune réponse n&apos;est arrivée</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>pas encore vérifié</translation>
    </message>
    <message>
        <source>the watch list is empty</source>
        <translation>la liste de surveillance est vide</translation>
    </message>
    <message>
        <source>%1 names: %2 critical, %3 warning, %4 unknown, %5 OK</source>
        <translation>%1 noms&#xa0;: %2 critiques, %3 avertissements, %4 inconnus, %5 OK</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <extracomment>After the first three names of the monitoring summary; %1 how many more. Keep the leading &quot;; &quot;.</extracomment>
        <translation>; et %1 de plus</translation>
    </message>
</context>
<context>
    <name>WatchRecords</name>
    <message>
        <source>the name is no longer watched</source>
        <translation>le nom n&apos;est plus surveillé</translation>
    </message>
    <message>
        <source>the name is not watched</source>
        <translation>le nom n&apos;est pas surveillé</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>Watch List</source>
        <translation>Liste de surveillance</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrar</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiration</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Dernière vérif.</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>Dernier changement</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>The watch list cannot be opened: %1</source>
        <extracomment>Status bar of the Watch List; %1 the database&apos;s error, in English.</extracomment>
        <translation>Impossible d&apos;ouvrir la liste de surveillance&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Surveillance</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Watch a name</source>
        <translation>Surveiller un nom</translation>
    </message>
    <message>
        <source>Domain names, separated by spaces:</source>
        <translation>Noms de domaine, séparés par des espaces&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>&amp;Check Now</source>
        <translation>&amp;Vérifier maintenant</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>&amp;Exporter le calendrier...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <extracomment>Status bar of the Watch List after adding names; %1 the names, comma-separated.</extracomment>
        <translation>%1 est surveillé.</translation>
    </message>
    <message>
        <source>Already watched: %1.</source>
        <extracomment>Status bar of the Watch List; %1 names already on it, comma-separated.</extracomment>
        <translation>Déjà surveillé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The Expiry column of the Watch List; %1 the date, %2 how far away, e.g. &quot;in 3 months&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expiré</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Vérification...</translation>
    </message>
    <message>
        <source>%1: %2: %3 -&gt; %4</source>
        <extracomment>A change in the desktop notification of a check; %1 the domain, %2 the field (e.g. Registrar), %3 its value before, %4 its value now.</extracomment>
        <translation>%1: %2: %3 -&gt; %4</translation>
    </message>
    <message>
        <source>%1 expired on %2</source>
        <translation>%1 a expiré le %2</translation>
    </message>
    <message>
        <source>%1 expires on %2</source>
        <translation>%1 expire le %2</translation>
    </message>
    <message>
        <source>Checked; 1 name could not be checked.</source>
        <translation>Vérifié&#xa0;; 1 nom n&apos;a pas pu être vérifié.</translation>
    </message>
    <message numerus="yes">
        <source>Checked; %n names could not be checked.</source>
        <translation>
            <numerusform>Vérifié&#xa0;; %n nom n&apos;a pas pu être vérifié.</numerusform>
            <numerusform>Vérifié&#xa0;; %n noms n&apos;ont pas pu être vérifiés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked; nothing new.</source>
        <translation>Vérifié&#xa0;; rien de nouveau.</translation>
    </message>
    <message>
        <source>The watch list is empty. Add a name with Add (%1), or with Watch on a lookup&apos;s facts.</source>
        <extracomment>Shown in the empty Watch List; %1 the Add shortcut, e.g. Ctrl+N.</extracomment>
        <translation>La liste de surveillance est vide. Ajoutez un nom avec Ajouter (%1), ou avec Surveiller dans les données clés d&apos;une recherche.</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Exporter le calendrier</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>Status bar of the Watch List; %1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n renewal(s) exported.</source>
        <translation>
            <numerusform>%n renouvellement exporté.</numerusform>
            <numerusform>%n renouvellements exportés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter Expiry Date</source>
        <translation>Saisir la date d&apos;expiration</translation>
    </message>
    <message>
        <source>The registry of %1 does not publish its expiry. The date you enter is shown as entered by you until the registry gives one.</source>
        <translation>Le registre de %1 ne publie pas son expiration. La date que vous saisissez est affichée comme saisie par vous jusqu&apos;à ce que le registre en donne une.</translation>
    </message>
    <message>
        <source>&amp;Expires:</source>
        <translation>&amp;Expire le&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>E&amp;ffacer</translation>
    </message>
    <message>
        <source>The report command failed: %1</source>
        <translation>La commande de rapport a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Open Last Answer</source>
        <translation>&amp;Ouvrir la dernière réponse</translation>
    </message>
    <message>
        <source>&amp;Enter Expiry Date...</source>
        <translation>&amp;Saisir la date d&apos;expiration...</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you.</source>
        <translation>%1&#xa0;: expire le %2, saisie par vous.</translation>
    </message>
    <message>
        <source>%1: the expiry entered by you is cleared.</source>
        <translation>%1&#xa0;: l&apos;expiration saisie par vous est effacée.</translation>
    </message>
    <message>
        <source>%1 (%2), entered by you</source>
        <extracomment>The expiry column of a name whose registry withholds it; %1 the date, %2 how far off it is.</extracomment>
        <translation>%1 (%2), saisie par vous</translation>
    </message>
    <message numerus="yes">
        <source>Watch list: %n to report</source>
        <extracomment>Title of the desktop notification after a check; %n the number of names with news.</extracomment>
        <translation>
            <numerusform>Liste de surveillance&#xa0;: %n à signaler</numerusform>
            <numerusform>Liste de surveillance&#xa0;: %n à signaler</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchedName</name>
    <message>
        <source>%1 is no valid domain name: it has an empty label</source>
        <translation>%1 n&apos;est pas un nom de domaine valide&#xa0;: il a une étiquette vide</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: &quot;%2&quot; is not allowed in a domain name</source>
        <extracomment>%1 the name as typed, %2 the character that is not allowed.</extracomment>
        <translation>%1 n&apos;est pas un nom de domaine valide&#xa0;: «&#xa0;%2&#xa0;» n&apos;est pas autorisé dans un nom de domaine</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: a label starts or ends with a hyphen</source>
        <translation>%1 n&apos;est pas un nom de domaine valide&#xa0;: une étiquette commence ou finit par un trait d&apos;union</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: %2 is no valid international label</source>
        <extracomment>%1 the name as typed, %2 the label (xn--...) that does not decode.</extracomment>
        <translation>%1 n&apos;est pas un nom de domaine valide&#xa0;: %2 n&apos;est pas une étiquette internationale valide</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>le nom contient des caractères de contrôle</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>le nom est vide</translation>
    </message>
    <message>
        <source>%1 is no domain name</source>
        <translation>%1 n&apos;est pas un nom de domaine</translation>
    </message>
    <message>
        <source>%1 is no valid domain name</source>
        <translation>%1 n&apos;est pas un nom de domaine valide</translation>
    </message>
</context>
<context>
    <name>WhoisTransport</name>
    <message>
        <source>Query refused: it contains a line break or a NUL character and was not sent</source>
        <translation>Requête refusée&#xa0;: elle contient un saut de ligne ou un caractère NUL et n&apos;a pas été envoyée</translation>
    </message>
</context>
</TS>
