<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Server list of %1, RDAP bootstrap of %2</source>
        <extracomment>The dates of the routing data in use; %1 the server list&apos;s, %2 the RDAP bootstrap&apos;s.</extracomment>
        <translation>Lista de servidores del %1, bootstrap RDAP del %2</translation>
    </message>
    <message>
        <source>unknown date</source>
        <translation>fecha desconocida</translation>
    </message>
</context>
<context>
    <name>AboutDialogClass</name>
    <message>
        <source>About Kestova Pro</source>
        <translation>Acerca de Kestova Pro</translation>
    </message>
    <message>
        <source>Kestova Pro</source>
        <translation>Kestova Pro</translation>
    </message>
    <message>
        <source>Version 2.0 build 317</source>
        <translation>Versión 2.0, compilación 317</translation>
    </message>
    <message>
        <source>Copyright © BRONSK. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Copyright © BRONSK. Software libre bajo la GNU General Public License, versión 3 o posterior.</translation>
    </message>
</context>
<context>
    <name>AnswerExport</name>
    <message>
        <source>Web pages (*.html *.htm);;Text files (*.txt);;All Files (*)</source>
        <translation>Páginas web (*.html *.htm);;Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save WhoIs Result As</source>
        <translation>Guardar resultado WHOIS como</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All Files (*)</source>
        <translation>Archivos de texto (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save raw WhoIs Result As</source>
        <translation>Guardar resultado WHOIS sin procesar como</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All Files (*)</source>
        <translation>Páginas web (*.html *.htm);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Save Synopsis As</source>
        <translation>Guardar resumen como</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>The file %1 could not be saved:
%2</source>
        <translation>No se pudo guardar el archivo %1:
%2</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <extracomment>%1 a file path, %2 the largest size allowed, in MiB.</extracomment>
        <translation>%1 ocupa más de %2 MiB.</translation>
    </message>
    <message>
        <source>kestova-whois: the run cannot be kept in the store; it cannot be resumed
</source>
        <translation>kestova-whois: la ejecución no se puede guardar en la base de datos; no se podrá reanudar
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n write(s) to the store failed; those results and answers were not kept
</source>
        <translation>
            <numerusform>kestova-whois: falló %n escritura en la base de datos; ese resultado y sus respuestas no se guardaron
</numerusform>
            <numerusform>kestova-whois: fallaron %n escrituras en la base de datos; esos resultados y sus respuestas no se guardaron
</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every row could be written to %1.</source>
        <translation>No todas las filas se pudieron escribir en %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One count of the summary after a batch, e.g. &quot;3 registered&quot;; %1 the count, %2 the status name, which stays English (it is a CSV value).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>kestova-whois: 1 query: %1
</source>
        <translation>kestova-whois: 1 consulta: %1
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n queries: %1
</source>
        <translation>
            <numerusform>kestova-whois: %n consulta: %1
</numerusform>
            <numerusform>kestova-whois: %n consultas: %1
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
        <translation>la línea no es texto UTF-8</translation>
    </message>
    <message>
        <source>the line is empty once its spaces are trimmed</source>
        <translation>la línea queda vacía tras quitarle los espacios</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>la línea tiene más de %1 caracteres</translation>
    </message>
    <message>
        <source>the line holds control characters</source>
        <translation>la línea contiene caracteres de control</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1/%2 items, %3/s, %4 left</source>
        <extracomment>Batch progress on standard error; %1 items done, %2 all items, %3 items a second, %4 the time left.</extracomment>
        <translation>%1/%2 elementos, %3/s, quedan %4</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>tiempo desconocido</translation>
    </message>
</context>
<context>
    <name>BatchRowFile</name>
    <message>
        <source>Cannot read %1 to go on with it: %2</source>
        <translation>No se puede leer %1 para continuarlo: %2</translation>
    </message>
    <message>
        <source>%1 is no CSV output of a batch; it is left as it is.</source>
        <translation>%1 no es una salida CSV de un lote; se deja como está.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is no row of a query of this input; the file is left as it is.</source>
        <extracomment>%1 a line number, %2 a file path.</extracomment>
        <translation>La línea %1 de %2 no es una fila de una consulta de esta entrada; el archivo se deja como está.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchTableModel</name>
    <message>
        <source>waiting</source>
        <translation>en espera</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Name Servers</source>
        <translation>Servidores de nombres</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>BatchWindow</name>
    <message>
        <source>Batch Lookup</source>
        <translation>Consulta por lotes</translation>
    </message>
    <message>
        <source>Domains, addresses, AS numbers or handles, one a line. Lines starting with # are skipped.</source>
        <translation>Dominios, direcciones, números AS o identificadores, uno por línea. Las líneas que empiezan por # se omiten.</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Cargar archivo...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportar CSV...</translation>
    </message>
    <message>
        <source>Export JSON Lines...</source>
        <translation>Exportar JSON Lines...</translation>
    </message>
    <message>
        <source>Lookups at once</source>
        <translation>Consultas simultáneas</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>The pause between two queries to one server</source>
        <translation>La pausa entre dos consultas a un mismo servidor</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>Simultáneas:</translation>
    </message>
    <message>
        <source>Pause per server:</source>
        <translation>Pausa por servidor:</translation>
    </message>
    <message>
        <source>%v/%m</source>
        <translation>%v/%m</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Load File...</source>
        <translation>Car&amp;gar archivo...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;JSON Lines...</source>
        <translation>Exportar &amp;JSON Lines...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Ejecución</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Detener</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Reanudar</translation>
    </message>
    <message>
        <source>Start (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut, e.g. Ctrl+Return.</extracomment>
        <translation>Iniciar (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>Detener (%1)</translation>
    </message>
    <message>
        <source>Resume (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>Reanudar (%1)</translation>
    </message>
    <message>
        <source>Load Queries</source>
        <translation>Cargar consultas</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv *.list);;All files (*)</source>
        <translation>Archivos de texto (*.txt *.csv *.list);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2</source>
        <extracomment>%1 a file path, %2 the reason (e.g. too large, or the system&apos;s error).</extracomment>
        <translation>No se puede cargar %1: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>el archivo es demasiado grande</translation>
    </message>
    <message>
        <source>The run cannot be kept in the store: its results show here only.</source>
        <translation>La ejecución no se puede guardar en la base de datos: sus resultados solo se muestran aquí.</translation>
    </message>
    <message numerus="yes">
        <source>%n write(s) to the store failed: those results are not kept.</source>
        <translation>
            <numerusform>Falló %n escritura en la base de datos: ese resultado no se guarda.</numerusform>
            <numerusform>Fallaron %n escrituras en la base de datos: esos resultados no se guardan.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Progress of the Batch Lookup; %1 the time left, e.g. &quot;2 min 10 s&quot;.</extracomment>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Export JSON Lines</source>
        <translation>Exportar JSON Lines</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON Lines files (*.jsonl)</source>
        <translation>Archivos JSON Lines (*.jsonl)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 a file path, %2 the reason.</extracomment>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>Progress note of the Batch Lookup; %n lookups not yet run.</extracomment>
        <translation>
            <numerusform>%n en espera</numerusform>
            <numerusform>%n en espera</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockingHttpClient</name>
    <message>
        <source>Host %1 not found</source>
        <translation>No se encontró el host %1</translation>
    </message>
    <message>
        <source>Invalid request target</source>
        <translation>Destino de la solicitud no válido</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Solicitud cancelada</translation>
    </message>
</context>
<context>
    <name>CalendarWriter</name>
    <message>
        <source>%1 expires</source>
        <extracomment>Title of a renewal in the exported calendar; %1 the domain name. Below, its description; %1 the registrar.</extracomment>
        <translation>%1 vence</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <translation>Registrador: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 expires in %n day(s)</source>
        <translation>
            <numerusform>%1 vence en %n día</numerusform>
            <numerusform>%1 vence en %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialog</name>
    <message>
        <source>You are running version %1.%2 build %3.
No newer version of the software was found.</source>
        <translation>Está usando la versión %1.%2, compilación %3.
No se encontró ninguna versión más reciente del programa.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Click &quot;Upgrade&quot; if you want to download version %1 ?</source>
        <translation>Hay disponible una versión más reciente de Kestova.
¿Desea descargar la versión %1? Haga clic en &quot;Actualizar&quot;.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>You are running version %1.%2 build %3.
The check for a newer version could not be made: %4.</source>
        <translation>Está usando la versión %1.%2, compilación %3.
No se pudo comprobar si hay una versión más reciente: %4.</translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialogClass</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>Buscando actualizaciones....</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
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
        <translation>Busca QUERY en los servicios WHOIS: un nombre de dominio, una dirección IPv4,
un número AS, un identificador de registro, un correo o una dirección web. Sin
--server, el servidor responsable se busca automáticamente, como hace
&quot;Inteligente (automático)&quot; en la ventana.

Estado de salida: 0 se mostró una respuesta; 1 sin registros, consulta ambigua,
o nombre disponible o reservado; 2 fallo de red; 3 un servidor se negó por
ahora (límite de frecuencia: reintente luego); 4 respuesta ilegible (RDAP mal
formado); 64 error de uso; 74 no se pudo escribir la salida. Un lote sale con
0 si cada consulta obtuvo respuesta o veredicto de disponibilidad, si no con 1.
--watch check sale con 0 si no hay nada que informar, 1 si hay cambios o
vencimientos próximos, 2 si solo hay nombres que no se pudieron comprobar.</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none), exactly as the window does with a named server; an IPv6 address with a port goes in brackets, as in [2001:db8::1]:43.</source>
        <translation>Consultar directamente este servidor (puerto 43 si no se indica ninguno), igual que hace la ventana con un servidor indicado; una dirección IPv6 con puerto va entre corchetes, como en [2001:db8::1]:43.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>Usar este archivo de lista de servidores en lugar del propio del usuario.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Network time-out for this run, %1 to %2 ms: it bounds each exchange with a server, from connecting to the last byte.</source>
        <extracomment>--help; %1 and %2 the smallest and largest time-out in milliseconds.</extracomment>
        <translation>Tiempo de espera de red para esta ejecución, de %1 a %2 ms: limita cada intercambio con un servidor, desde la conexión hasta el último byte.</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Write the log lines as plain text to standard error.</source>
        <translation>Escribir las líneas del registro de actividad como texto sin formato en la salida de error estándar.</translation>
    </message>
    <message>
        <source>Print the answers exactly as received instead of the shown chunks.</source>
        <translation>Mostrar las respuestas exactamente como se recibieron en lugar de los fragmentos mostrados.</translation>
    </message>
    <message>
        <source>Print the first server smart resolution would ask and the query it would send, the protocol order, and the dates of the server list and of the RDAP bootstrap in use, then exit without network traffic.</source>
        <translation>Mostrar el primer servidor que consultaría la resolución inteligente y la consulta que le enviaría, el orden de protocolos y las fechas de la lista de servidores y del bootstrap RDAP en uso, y salir sin tráfico de red.</translation>
    </message>
    <message>
        <source>Print one JSON object: query, chunks (server and lines), log (plain text), result, and the facts read from the answers.</source>
        <translation>Mostrar un único objeto JSON: query, chunks (servidor y líneas), log (texto sin formato), result y los datos leídos de las respuestas (facts).</translation>
    </message>
    <message>
        <source>Print only the facts read from the answers, as &quot;key: value&quot; lines: availability, registrar, dates, name servers and contacts of a domain; range, name and owner of a network; name and owner of an AS.</source>
        <translation>Mostrar solo los datos leídos de las respuestas, como líneas &quot;clave: valor&quot;: disponibilidad, registrador, fechas, servidores de nombres y contactos de un dominio; rango, nombre y titular de una red; nombre y titular de un AS.</translation>
    </message>
    <message>
        <source>After the answers, print the synopsis of the query: each section&apos;s title on its own line, followed by its content as text.</source>
        <translation>Tras las respuestas, mostrar el resumen de la consulta: el título de cada sección en su propia línea, seguido de su contenido como texto.</translation>
    </message>
    <message>
        <source>Ask the network even when the answer cache holds an answer young enough.</source>
        <translation>Consultar la red aunque la caché de respuestas tenga una respuesta suficientemente reciente.</translation>
    </message>
    <message>
        <source>Look up every query of FILE (&quot;-&quot; for standard input), one a line; blank lines and lines starting with # are skipped, a query given twice is asked once. Writes one row per query, in the order of the input.</source>
        <translation>Realizar cada consulta de FILE (&quot;-&quot; para la entrada estándar), una por línea; las líneas en blanco y las que empiezan por # se omiten, y una consulta repetida se hace una sola vez. Escribe una fila por consulta, en el orden de la entrada.</translation>
    </message>
    <message>
        <source>Write the rows of a batch to FILE instead of standard output. When FILE holds rows of the same input already, they are kept and their queries are not asked again. A FIFO or a device is written in place, never replaced.</source>
        <translation>Escribir las filas de un lote en FILE en lugar de en la salida estándar. Si FILE ya contiene filas de la misma entrada, se conservan y sus consultas no se repiten. Un FIFO o un dispositivo se escribe en su sitio, nunca se reemplaza.</translation>
    </message>
    <message>
        <source>Work on the watch list: &quot;add NAME...&quot; and &quot;remove NAME...&quot; (the registered domain of each), &quot;list&quot; (each name with status, registrar, expiry and last check), &quot;check&quot; (asks the names not checked for 12 hours, all with --refresh, and prints each change as &quot;NAME: FIELD: OLD -&gt; NEW&quot; and each name expiring soon), &quot;calendar FILE&quot; (an iCalendar file of the expiry dates), &quot;metrics&quot; (Prometheus&apos;s text format of the expiry dates, for node_exporter&apos;s textfile collector; to --output FILE, written atomically), &quot;set-expiry NAME DATE&quot; (an expiry entered by you where the registry publishes none, YYYY-MM-DD or &quot;none&quot;; the registry&apos;s own date replaces it).</source>
        <translation>Trabajar con la lista de seguimiento: &quot;add NAME...&quot; y &quot;remove NAME...&quot; (el dominio registrado de cada uno), &quot;list&quot; (cada nombre con estado, registrador, vencimiento y última comprobación), &quot;check&quot; (consulta los nombres no comprobados en 12 horas, todos con --refresh, y muestra cada cambio como &quot;NAME: FIELD: OLD -&gt; NEW&quot; y cada nombre que vence pronto), &quot;calendar FILE&quot; (un archivo iCalendar con las fechas de vencimiento), &quot;metrics&quot; (el formato de texto de Prometheus con las fechas de vencimiento, para el recolector textfile de node_exporter; a --output FILE, escrito de forma atómica), &quot;set-expiry NAME DATE&quot; (un vencimiento introducido por usted cuando el registro no publica ninguno, YYYY-MM-DD o &quot;none&quot;; la fecha propia del registro lo sustituye).</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>Days before its expiry from which a watched name is reported, and the calendar&apos;s alarm (default 30).</source>
        <translation>Días antes del vencimiento a partir de los cuales se informa de un nombre seguido, y la alarma del calendario (por defecto 30).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Rows of a batch as csv (the default) or jsonl; a watch-list check as text (the default), jsonl, or nagios (one monitoring plugin result for every name: the worst state wins, exit 0 to 3; CRITICAL within 7 days or --expiry-days if fewer); a search as text (the default), csv, jsonl or json.</source>
        <translation>Filas de un lote como csv (por defecto) o jsonl; una comprobación de la lista de seguimiento como text (por defecto), jsonl o nagios (un único resultado de plugin de monitorización para todos los nombres: gana el peor estado, salida de 0 a 3; CRITICAL a 7 días o menos, o a --expiry-days si es menor); una búsqueda como text (por defecto), csv, jsonl o json.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Lookups of a batch or a watch-list check run at once (default 8).</source>
        <translation>Consultas de un lote o de una comprobación de la lista de seguimiento que se ejecutan a la vez (por defecto 8).</translation>
    </message>
    <message>
        <source>Milliseconds between two queries of a batch or a watch-list check to one server host (default 1000); the server list may ask more for a server.</source>
        <translation>Milisegundos entre dos consultas de un lote o de una comprobación de la lista de seguimiento a un mismo servidor (por defecto 1000); la lista de servidores puede pedir más para un servidor.</translation>
    </message>
    <message>
        <source>Which protocol smart resolution asks first: auto (RDAP first for generic top-level domains and for addresses and AS numbers whose registry runs it, WHOIS first otherwise), whois (WHOIS first), or rdap (RDAP only). Either falls back to the other when it has nothing. The default is the preference, auto unless changed.</source>
        <translation>Qué protocolo consulta primero la resolución inteligente: auto (primero RDAP para los dominios genéricos de nivel superior y para las direcciones y números AS cuyo registro lo ofrece; primero WHOIS en los demás casos), whois (primero WHOIS) o rdap (solo RDAP). Cada uno recurre al otro cuando no obtiene nada. El valor por defecto es la preferencia, auto si no se ha cambiado.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy: socks5://[USER@]HOST:PORT (host names are resolved by the proxy) or http://HOST:PORT (HTTP CONNECT); &quot;none&quot; for none. The default is the preference, else the ALL_PROXY environment variable. USER&apos;s password comes from KESTOVA_PROXY_PASSWORD, else the desktop&apos;s keyring, else the terminal.</source>
        <translation>Hacer todas las conexiones a través de este proxy: socks5://[USER@]HOST:PORT (el proxy resuelve los nombres de host) o http://HOST:PORT (HTTP CONNECT); &quot;none&quot; para ninguno. El valor por defecto es la preferencia y, si no, la variable de entorno ALL_PROXY. La contraseña de USER se toma de KESTOVA_PROXY_PASSWORD, si no del anillo de claves del escritorio y, si no, del terminal.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>With --watch check: run COMMAND once when the check has something to report, with {&quot;reports&quot;: [...]} (the objects of --format jsonl) on its standard input. COMMAND is split into words as a shell would, but no shell runs it; it is stopped after --on-report-timeout seconds (default 60). A failure is reported; the snapshots stay.</source>
        <translation>Con --watch check: ejecutar COMMAND una vez cuando la comprobación tiene algo que informar, con {&quot;reports&quot;: [...]} (los objetos de --format jsonl) en su entrada estándar. COMMAND se divide en palabras como lo haría un shell, pero no lo ejecuta ningún shell; se detiene pasados --on-report-timeout segundos (por defecto 60). Un fallo se informa; las instantáneas se conservan.</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>Seconds the --on-report command may run, 1 to 3600.</source>
        <translation>Segundos que puede durar la orden de --on-report, de 1 a 3600.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Check when NAME expires as a monitoring plugin (exit 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), with options of its own: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; lists them.</source>
        <translation>Comprobar cuándo vence NAME, como un plugin de monitorización (salida 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), con opciones propias: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; las enumera.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>What to look up.</source>
        <translation>Qué consultar.</translation>
    </message>
    <message>
        <source>--tlds, --prefix, --suffix, --only-available and --no-dns go with --search.</source>
        <translation>--tlds, --prefix, --suffix, --only-available y --no-dns van con --search.</translation>
    </message>
    <message>
        <source>--batch takes its queries from a file, not from the command line.</source>
        <translation>--batch toma sus consultas de un archivo, no de la línea de órdenes.</translation>
    </message>
    <message>
        <source>The batch file name is empty.</source>
        <translation>El nombre del archivo de lote está vacío.</translation>
    </message>
    <message>
        <source>--batch and --watch cannot be combined.</source>
        <translation>--batch y --watch no se pueden combinar.</translation>
    </message>
    <message>
        <source>--output goes with --batch or --watch metrics.</source>
        <translation>--output va con --batch o con --watch metrics.</translation>
    </message>
    <message>
        <source>The output file name is empty.</source>
        <translation>El nombre del archivo de salida está vacío.</translation>
    </message>
    <message>
        <source>--watch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--watch no se puede combinar con --raw, --json, --facts, --synopsis ni --explain.</translation>
    </message>
    <message>
        <source>The format of a watch list must be text or jsonl (or nagios for a check).</source>
        <translation>El formato de una lista de seguimiento debe ser text o jsonl (o nagios para una comprobación).</translation>
    </message>
    <message>
        <source>--expiry-days must be a number of days from 0 to 3650.</source>
        <translation>--expiry-days debe ser un número de días de 0 a 3650.</translation>
    </message>
    <message>
        <source>--output, --format, --jobs and --interval go with --batch or --watch.</source>
        <translation>--output, --format, --jobs e --interval van con --batch o --watch.</translation>
    </message>
    <message>
        <source>--on-report goes with --watch check.</source>
        <translation>--on-report va con --watch check.</translation>
    </message>
    <message>
        <source>The --on-report command is empty.</source>
        <translation>La orden de --on-report está vacía.</translation>
    </message>
    <message>
        <source>--on-report-timeout must be a number of seconds from 1 to 3600.</source>
        <translation>--on-report-timeout debe ser un número de segundos de 1 a 3600.</translation>
    </message>
    <message>
        <source>--expiry-days goes with --watch.</source>
        <translation>--expiry-days va con --watch.</translation>
    </message>
    <message>
        <source>--jobs must be a number from 1 to 64.</source>
        <translation>--jobs debe ser un número de 1 a 64.</translation>
    </message>
    <message>
        <source>--interval must be a number of milliseconds from 0 to 3600000.</source>
        <translation>--interval debe ser un número de milisegundos de 0 a 3600000.</translation>
    </message>
    <message>
        <source>--batch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--batch no se puede combinar con --raw, --json, --facts, --synopsis ni --explain.</translation>
    </message>
    <message>
        <source>The format must be csv or jsonl.</source>
        <translation>El formato debe ser csv o jsonl.</translation>
    </message>
    <message>
        <source>No query given.</source>
        <translation>No se indicó ninguna consulta.</translation>
    </message>
    <message>
        <source>One query only; quote a query that holds spaces.</source>
        <translation>Solo una consulta; ponga entre comillas una consulta que contenga espacios.</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>La consulta está vacía.</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>El nombre del archivo de lista de servidores está vacío.</translation>
    </message>
    <message>
        <source>The time-out must be a number of milliseconds from %1 to %2.</source>
        <translation>El tiempo de espera debe ser un número de milisegundos de %1 a %2.</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol debe ser auto, whois o rdap.</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>El proxy está vacío; indique &quot;none&quot; para no usar ninguno.</translation>
    </message>
    <message>
        <source>--facts cannot be combined with --raw or --json.</source>
        <translation>--facts no se puede combinar con --raw ni --json.</translation>
    </message>
    <message>
        <source>--explain cannot be combined with --raw, --json, --facts or --synopsis.</source>
        <translation>--explain no se puede combinar con --raw, --json, --facts ni --synopsis.</translation>
    </message>
    <message>
        <source>kestova-whois %1.%2 (build %3)</source>
        <extracomment>--version; %1.%2 the major and minor version, %3 the build number.</extracomment>
        <translation>kestova-whois %1.%2 (compilación %3)</translation>
    </message>
    <message>
        <source>--watch %1 takes one name or more.</source>
        <extracomment>%1 the --watch action as typed (add, remove), not translated.</extracomment>
        <translation>--watch %1 admite uno o más nombres.</translation>
    </message>
    <message>
        <source>--watch %1 takes no names.</source>
        <extracomment>%1 the --watch action as typed (list, check), not translated.</extracomment>
        <translation>--watch %1 no admite nombres.</translation>
    </message>
    <message>
        <source>--watch set-expiry takes a name and a date (YYYY-MM-DD, or &quot;none&quot;).</source>
        <translation>--watch set-expiry admite un nombre y una fecha (YYYY-MM-DD, o &quot;none&quot;).</translation>
    </message>
    <message>
        <source>--watch calendar takes one file name.</source>
        <translation>--watch calendar admite un nombre de archivo.</translation>
    </message>
    <message>
        <source>--watch must be add, remove, list, check, calendar, metrics or set-expiry.</source>
        <translation>--watch debe ser add, remove, list, check, calendar, metrics o set-expiry.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>kestova-whois: cannot write to standard output: %1
</source>
        <translation>kestova-whois: no se puede escribir en la salida estándar: %1
</translation>
    </message>
</context>
<context>
    <name>DataAgeNote</name>
    <message>
        <source>The RDAP bootstrap in use dates from %1, more than six months ago. &lt;a href=&quot;update&quot;&gt;Update now&lt;/a&gt;</source>
        <extracomment>In the status bar; %1 is a date. The link starts an update of the server list and the RDAP bootstrap.</extracomment>
        <translation>El bootstrap RDAP en uso es del %1, de hace más de seis meses. &lt;a href=&quot;update&quot;&gt;Actualizar ahora&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DataAgeNotice</name>
    <message>
        <source>the RDAP bootstrap in use was published on %1, more than six months ago, so queries may go to registries&apos; old services; Kestova Pro refreshes it from IANA at each start of its window</source>
        <translation>el bootstrap RDAP en uso se publicó el %1, hace más de seis meses, así que las consultas pueden ir a servicios antiguos de los registros; Kestova Pro lo actualiza desde IANA cada vez que se abre su ventana</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialog</name>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>Realizando la consulta DNS de registros MX...</translation>
    </message>
    <message>
        <source>Performing DNS A records lookup...</source>
        <translation>Realizando la consulta DNS de registros A...</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialogClass</name>
    <message>
        <source>DNS query</source>
        <translation>Consulta DNS</translation>
    </message>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>Consultando los registros MX en el DNS...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ExpiryCheckCommand</name>
    <message>
        <source>no verdict within %1 s</source>
        <translation>sin veredicto en %1 s</translation>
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
        <translation>Comprueba cuándo vence NAME, como plugin de monitorización (Nagios, Icinga,
Centreon...): una línea con el estado y los días restantes como datos de
rendimiento; luego registrador, estado y servidores de nombres. Salida: 0 OK,
1 WARNING, 2 CRITICAL (vence dentro de los días críticos, ha vencido, está
disponible, reservado o en eliminación), 3 UNKNOWN (falló la consulta, negativa
temporal, sin vencimiento ni --watch set-expiry, tiempo agotado, error de uso).</translation>
    </message>
    <message>
        <source>The domain name to check.</source>
        <translation>El nombre de dominio que se comprobará.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>WARNING when the name expires within DAYS days (default 30).</source>
        <translation>WARNING cuando el nombre vence en un plazo de DAYS días (por defecto 30).</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>DAYS</translation>
    </message>
    <message>
        <source>CRITICAL when the name expires within DAYS days (default 7).</source>
        <translation>CRITICAL cuando el nombre vence en un plazo de DAYS días (por defecto 7).</translation>
    </message>
    <message>
        <source>UNKNOWN when the check has not ended after SECONDS seconds, 1 to 3600 (default 10).</source>
        <translation>UNKNOWN cuando la comprobación no ha terminado tras SECONDS segundos, de 1 a 3600 (por defecto 10).</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Use an answer of the answer cache up to HOURS hours old, 0 to 8760 (default 12; 0 always asks the network).</source>
        <translation>Usar una respuesta de la caché de respuestas de hasta HOURS horas de antigüedad, de 0 a 8760 (por defecto 12; 0 consulta siempre la red).</translation>
    </message>
    <message>
        <source>HOURS</source>
        <translation>HOURS</translation>
    </message>
    <message>
        <source>Time-out of each exchange with a server, %1 to %2 ms (default: the stored time-out, within -t).</source>
        <translation>Tiempo de espera de cada intercambio con un servidor, de %1 a %2 ms (por defecto: el tiempo de espera guardado, dentro de -t).</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>Usar este archivo de lista de servidores en lugar del propio del usuario.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none).</source>
        <translation>Consultar directamente este servidor (puerto 43 si no se indica ninguno).</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Which protocol to ask first: auto, whois or rdap.</source>
        <translation>Qué protocolo consultar primero: auto, whois o rdap.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy, or &quot;none&quot;.</source>
        <translation>Hacer todas las conexiones a través de este proxy, o &quot;none&quot;.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Write the log lines to standard error.</source>
        <translation>Escribir las líneas del registro de actividad en la salida de error estándar.</translation>
    </message>
    <message>
        <source>--check-expiry takes one name, given after it.</source>
        <translation>--check-expiry admite un solo nombre, indicado a continuación.</translation>
    </message>
    <message>
        <source>The name to check is empty.</source>
        <translation>El nombre que se comprobará está vacío.</translation>
    </message>
    <message>
        <source>-w must be a number of days from 0 to 3650.</source>
        <translation>-w debe ser un número de días de 0 a 3650.</translation>
    </message>
    <message>
        <source>-c must be a number of days from 0 to 3650.</source>
        <translation>-c debe ser un número de días de 0 a 3650.</translation>
    </message>
    <message>
        <source>-t must be a number of seconds from 1 to 3600.</source>
        <translation>-t debe ser un número de segundos de 1 a 3600.</translation>
    </message>
    <message>
        <source>--max-age must be a number of hours from 0 to 8760.</source>
        <translation>--max-age debe ser un número de horas de 0 a 8760.</translation>
    </message>
    <message>
        <source>--exchange-timeout must be a number of milliseconds from %1 to %2.</source>
        <translation>--exchange-timeout debe ser un número de milisegundos de %1 a %2.</translation>
    </message>
    <message>
        <source>-c (%1 days) must not exceed -w (%2 days).</source>
        <translation>-c (%1 días) no debe superar a -w (%2 días).</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>El nombre del archivo de lista de servidores está vacío.</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol debe ser auto, whois o rdap.</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>El proxy está vacío; indique &quot;none&quot; para no usar ninguno.</translation>
    </message>
</context>
<context>
    <name>ExpiryDistance</name>
    <message>
        <source>1 year</source>
        <extracomment>How far off a date is, shown in brackets after it, e.g. &quot;13.08.2029 (2 years)&quot;.</extracomment>
        <translation>1 año</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mes</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>expires today</source>
        <translation>vence hoy</translation>
    </message>
    <message>
        <source>in %1</source>
        <extracomment>How far away an expiry is; %1 a span such as &quot;3 months&quot; or &quot;1 year&quot;.</extracomment>
        <translation>en %1</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <extracomment>How long ago a name expired; %1 a span such as &quot;3 days&quot;.</extracomment>
        <translation>venció hace %1</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n año</numerusform>
            <numerusform>%n años</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mes</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExpiryVerdict</name>
    <message>
        <source>1 day</source>
        <extracomment>How far off an expiry is, in the monitoring plugin&apos;s status line.</extracomment>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry says it is available</source>
        <extracomment>Monitoring summary; %1 a domain name.</extracomment>
        <translation>%1 no está registrado: el registro dice que está disponible</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry reserves or blocks it</source>
        <translation>%1 no está registrado: el registro lo reserva o lo bloquea</translation>
    </message>
    <message>
        <source>%1 was not checked: a server refused to answer for now (%2)</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 the server&apos;s reason.</extracomment>
        <translation>%1 no se comprobó: un servidor se negó a responder por ahora (%2)</translation>
    </message>
    <message>
        <source>%1 was not checked: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the lookup failed.</extracomment>
        <translation>%1 no se comprobó: %2</translation>
    </message>
    <message>
        <source>%1 cannot be looked up: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the query is refused.</extracomment>
        <translation>%1 no se puede consultar: %2</translation>
    </message>
    <message>
        <source>%1 was not checked: the lookup ran out of time</source>
        <translation>%1 no se comprobó: la consulta agotó el tiempo de espera</translation>
    </message>
    <message>
        <source>%1 is special-use, without a registration</source>
        <translation>%1 es de uso especial, sin registro</translation>
    </message>
    <message>
        <source>%1 was not checked: no server answers for its zone</source>
        <translation>%1 no se comprobó: ningún servidor responde para su zona</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <extracomment>Lines of the monitoring plugin&apos;s long output: the registrar, the statuses as the registry names them, the name servers.</extracomment>
        <translation>Registrador: %1</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconocido</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>Name servers: %1</source>
        <translation>Servidores de nombres: %1</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>no se indica ninguno</translation>
    </message>
    <message>
        <source>, registrar %1</source>
        <extracomment>Appended to a monitoring summary; %1 the registrar&apos;s name.</extracomment>
        <translation>, registrador %1</translation>
    </message>
    <message>
        <source>%1 is being deleted by its registry (%2)%3</source>
        <extracomment>Monitoring summary; %1 a domain, %2 its EPP statuses, %3 &quot;, registrar NAME&quot; or nothing.</extracomment>
        <translation>%1 está siendo eliminado por su registro (%2)%3</translation>
    </message>
    <message>
        <source>%1: the registry withholds the expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1: el registro no publica la fecha de vencimiento, y no se introdujo ninguna con --watch set-expiry</translation>
    </message>
    <message>
        <source>%1: the answer gives no expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1: la respuesta no indica fecha de vencimiento, y no se introdujo ninguna con --watch set-expiry</translation>
    </message>
    <message>
        <source>, entered by you</source>
        <translation>, introducida por usted</translation>
    </message>
    <message>
        <source>%1 expired %2 (%3 ago%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;3 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>%1 venció el %2 (hace %3%4)</translation>
    </message>
    <message>
        <source>%1 expires %2 (%3%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;30 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>%1 vence el %2 (en %3%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why there is no verdict.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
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
        <translation>kestova-whois: ningún servidor responde para %1
</translation>
    </message>
</context>
<context>
    <name>FactsCard</name>
    <message>
        <source>Show or hide the facts</source>
        <translation>Mostrar u ocultar los datos</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Add this domain to the watch list</source>
        <translation>Añadir este dominio a la lista de seguimiento</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>Servidores de nombres</translation>
    </message>
    <message>
        <source>Abuse contact</source>
        <translation>Contacto de abuso</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>Tool tip of the copy button beside a fact; %1 the fact&apos;s title, e.g. Registrar.</extracomment>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>withheld</source>
        <translation>no publicado</translation>
    </message>
    <message>
        <source>%1 is available: no one has registered this name.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>%1 está disponible: nadie ha registrado este nombre.</translation>
    </message>
    <message>
        <source>%1 is reserved: the registry keeps it, blocks it or sells it apart.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>%1 está reservado: el registro lo retiene, lo bloquea o lo vende aparte.</translation>
    </message>
    <message>
        <source>This registration expired on %1.</source>
        <extracomment>Notice on the facts card; %1 the expiry date in the locale&apos;s short format.</extracomment>
        <translation>Este registro venció el %1.</translation>
    </message>
    <message>
        <source>This registration expires today.</source>
        <translation>Este registro vence hoy.</translation>
    </message>
    <message>
        <source>This registration expires tomorrow.</source>
        <translation>Este registro vence mañana.</translation>
    </message>
    <message numerus="yes">
        <source>This registration expires in %n days.</source>
        <translation>
            <numerusform>Este registro vence en %n día.</numerusform>
            <numerusform>Este registro vence en %n días.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer came unencrypted, over plain HTTP.</source>
        <translation>La respuesta llegó sin cifrar, por HTTP simple.</translation>
    </message>
</context>
<context>
    <name>InputValidator</name>
    <message>
        <source>The query holds the control character U+%1; a query is one line of printable text.</source>
        <translation>La consulta contiene el carácter de control U+%1; una consulta es una línea de texto imprimible.</translation>
    </message>
    <message>
        <source>%1 is not an IPv4 address: %2 is above 255.</source>
        <extracomment>%1 the query as typed, %2 the part of it above 255.</extracomment>
        <translation>%1 no es una dirección IPv4: %2 es mayor que 255.</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 32 bits of an IPv4 address.</source>
        <translation>La longitud de prefijo /%1 supera los 32 bits de una dirección IPv4.</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 128 bits of an IPv6 address.</source>
        <translation>La longitud de prefijo /%1 supera los 128 bits de una dirección IPv6.</translation>
    </message>
    <message>
        <source>%1 is beyond the largest AS number, 4294967295.</source>
        <translation>%1 supera el mayor número AS, 4294967295.</translation>
    </message>
    <message>
        <source>%1 is not an AS number: each half of the dotted form is at most 65535.</source>
        <translation>%1 no es un número AS: cada mitad de la forma con punto es como máximo 65535.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; is %2 octets long; a domain label has at most 63.</source>
        <translation>La etiqueta &quot;%1&quot; tiene %2 octetos; una etiqueta de dominio tiene como máximo 63.</translation>
    </message>
    <message>
        <source>The name is %1 octets long; a domain name has at most 253.</source>
        <translation>El nombre tiene %1 octetos; un nombre de dominio tiene como máximo 253.</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>La consulta está vacía.</translation>
    </message>
</context>
<context>
    <name>KeyringSecretStore</name>
    <message>
        <source>the keyring did not answer</source>
        <translation>el anillo de claves no respondió</translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>System default</source>
        <extracomment>The first choice of the Language chooser in Preferences &gt; Appearance: the language the desktop is set to.</extracomment>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language changes at the next start of Kestova Pro.</source>
        <translation>El idioma cambia la próxima vez que se inicie Kestova Pro.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Label of the chooser of the window&apos;s language in Preferences &gt; Appearance.</extracomment>
        <translation>&amp;Idioma:</translation>
    </message>
</context>
<context>
    <name>LogEventText</name>
    <message>
        <source>Query %1 was changed to %2</source>
        <translation>La consulta %1 se cambió a %2</translation>
    </message>
    <message>
        <source>Starting whois request: host=%1, port=%2, query=%3</source>
        <translation>Iniciando solicitud WHOIS: host=%1, puerto=%2, consulta=%3</translation>
    </message>
    <message>
        <source>Request completed succesfully</source>
        <translation>Solicitud completada correctamente</translation>
    </message>
    <message>
        <source>Starting smart whois request: query=%1</source>
        <translation>Iniciando solicitud WHOIS inteligente: consulta=%1</translation>
    </message>
    <message>
        <source>Starting %1 request: host=%2, port=%3, query=%4</source>
        <translation>Iniciando solicitud %1: host=%2, puerto=%3, consulta=%4</translation>
    </message>
    <message>
        <source>Socket error: %1</source>
        <translation>Error de socket: %1</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 lines were kept</source>
        <translation>Respuesta recortada: solo se conservaron las primeras %1 líneas</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 bytes were kept</source>
        <translation>Respuesta recortada: solo se conservaron los primeros %1 bytes</translation>
    </message>
    <message>
        <source>Answer cut: the server had not finished it within the time-out of %1 seconds</source>
        <translation>Respuesta recortada: el servidor no la había terminado dentro del tiempo de espera de %1 segundos</translation>
    </message>
    <message>
        <source>The gateway redirected to %1; redirects are not followed, so the gateway&apos;s own page is shown</source>
        <translation>La pasarela redirigió a %1; las redirecciones no se siguen, así que se muestra la página propia de la pasarela</translation>
    </message>
    <message>
        <source>Sorry, CIDR part will be removed from query</source>
        <translation>Lo sentimos, la parte CIDR se quitará de la consulta</translation>
    </message>
    <message>
        <source>Removing ASN prefix, will re-add as necessary</source>
        <translation>Quitando el prefijo ASN; se volverá a añadir si hace falta</translation>
    </message>
    <message>
        <source>International domain name %1 will be asked as %2</source>
        <translation>El nombre de dominio internacional %1 se consultará como %2</translation>
    </message>
    <message>
        <source>International domain name %1 has no ASCII form; it is asked as typed</source>
        <translation>El nombre de dominio internacional %1 no tiene forma ASCII; se consulta tal como se escribió</translation>
    </message>
    <message>
        <source>Asking for %1, the registered domain of %2</source>
        <translation>Consultando %1, el dominio registrado de %2</translation>
    </message>
    <message>
        <source>Unable to determine how to handle request</source>
        <translation>No se pudo determinar cómo tratar la solicitud</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>No se encontraron registros.</translation>
    </message>
    <message>
        <source>%1 does not serve this query (&quot;%2&quot;); that is no answer</source>
        <translation>%1 no atiende esta consulta (&quot;%2&quot;); eso no es una respuesta</translation>
    </message>
    <message>
        <source>Trying to remove left part of domain name</source>
        <translation>Intentando quitar la parte izquierda del nombre de dominio</translation>
    </message>
    <message>
        <source>RDAP not asked: no registry holds %1</source>
        <translation>RDAP no consultado: ningún registro gestiona %1</translation>
    </message>
    <message>
        <source>Asking RDAP for %1</source>
        <translation>Consultando RDAP para %1</translation>
    </message>
    <message>
        <source>Protocol for %1: %2</source>
        <translation>Protocolo para %1: %2</translation>
    </message>
    <message>
        <source>%1 had nothing for this query; asking %2</source>
        <translation>%1 no tenía nada para esta consulta; consultando %2</translation>
    </message>
    <message>
        <source>%1 failed: %2; asking %3</source>
        <translation>%1 falló: %2; consultando %3</translation>
    </message>
    <message>
        <source>Querying fallback server %1</source>
        <translation>Consultando el servidor alternativo %1</translation>
    </message>
    <message>
        <source>Ambiguous query: %1</source>
        <translation>Consulta ambigua: %1</translation>
    </message>
    <message>
        <source>Trash pattern %1 is too costly on this answer; what it would remove is kept</source>
        <translation>El patrón de basura %1 es demasiado costoso en esta respuesta; se conserva lo que quitaría</translation>
    </message>
    <message>
        <source>Trash removal stopped after %1 seconds; the rest of the answer is kept as it came</source>
        <translation>La eliminación de basura se detuvo tras %1 segundos; el resto de la respuesta se conserva tal como llegó</translation>
    </message>
    <message>
        <source>The trash patterns of %1 would remove every record line of this answer; it is shown unfiltered</source>
        <translation>Los patrones de basura de %1 quitarían todas las líneas con datos de esta respuesta; se muestra sin filtrar</translation>
    </message>
    <message>
        <source>Referral pattern %1 is too costly on this answer and was not used for the rest of it</source>
        <translation>El patrón de remisión %1 es demasiado costoso en esta respuesta y no se usó para el resto</translation>
    </message>
    <message>
        <source>Referral search stopped after %1 seconds: the referral patterns are too slow on this answer</source>
        <translation>La búsqueda de remisiones se detuvo tras %1 segundos: los patrones de remisión son demasiado lentos en esta respuesta</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: that server was already asked</source>
        <translation>Remisión a %1 no seguida: ese servidor ya se consultó</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: a request follows at most %n referrals</source>
        <translation>Remisión a %1 no seguida: una solicitud sigue como máximo %n remisiones</translation>
    </message>
    <message>
        <source>Referral found: %1</source>
        <translation>Remisión encontrada: %1</translation>
    </message>
    <message>
        <source>Disambiguation request for %1 not made: requests nest at most %n deep</source>
        <translation>Solicitud de desambiguación para %1 no realizada: las solicitudes se anidan como máximo %n niveles</translation>
    </message>
    <message>
        <source>Disambiguation request...</source>
        <translation>Solicitud de desambiguación...</translation>
    </message>
    <message>
        <source>RDAP bootstrap names %1 for %2</source>
        <translation>El bootstrap RDAP indica %1 para %2</translation>
    </message>
    <message>
        <source>No RDAP service known for %1; asking the redirect service %2</source>
        <translation>No se conoce ningún servicio RDAP para %1; consultando el servicio de redirección %2</translation>
    </message>
    <message>
        <source>No RDAP service known for %1</source>
        <translation>No se conoce ningún servicio RDAP para %1</translation>
    </message>
    <message>
        <source>RDAP redirect to %1</source>
        <translation>Redirección RDAP a %1</translation>
    </message>
    <message>
        <source>RDAP answer of %1 cut at its size limit and not shown</source>
        <translation>Respuesta RDAP de %1 recortada en su límite de tamaño y no mostrada</translation>
    </message>
    <message>
        <source>RDAP service answered with HTTP status %1</source>
        <translation>El servicio RDAP respondió con el estado HTTP %1</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 and asks to come back in %3 s; waiting, then asking again</source>
        <translation>%1 respondió HTTP %2 y pide volver en %3 s; esperando para volver a consultar</translation>
    </message>
    <message>
        <source>%1 refuses to answer for now (HTTP %2, a rate limit)</source>
        <translation>%1 se niega a responder por ahora (HTTP %2, un límite de frecuencia)</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Registrar link %1 not followed: %2</source>
        <translation>Enlace del registrador %1 no seguido: %2</translation>
    </message>
    <message>
        <source>Registrar RDAP record: %1</source>
        <translation>Ficha RDAP del registrador: %1</translation>
    </message>
    <message>
        <source>Registrar RDAP record not read: %1</source>
        <translation>Ficha RDAP del registrador no leída: %1</translation>
    </message>
    <message>
        <source>Query refused, nothing was sent: %1</source>
        <translation>Consulta rechazada, no se envió nada: %1</translation>
    </message>
    <message>
        <source>Answered without a server: %1</source>
        <translation>Respondida sin servidor: %1</translation>
    </message>
    <message>
        <source>AS number %1 will be asked as AS%2</source>
        <translation>El número AS %1 se consultará como AS%2</translation>
    </message>
    <message>
        <source>Request stopped</source>
        <translation>Solicitud detenida</translation>
    </message>
    <message>
        <source>Answer to %1 taken from the cache: fetched %2 ago, at %3; nothing was sent</source>
        <translation>Respuesta a %1 tomada de la caché: obtenida hace %2 (%3); no se envió nada</translation>
    </message>
    <message>
        <source>No stored answer to %1; nothing was sent</source>
        <translation>No hay ninguna respuesta guardada para %1; no se envió nada</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: %2</source>
        <translation>Remisión a %1 no seguida: %2</translation>
    </message>
    <message>
        <source>Redirect refused: from %1 to %2: %3</source>
        <translation>Redirección rechazada: de %1 a %2: %3</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2: the service is unavailable for now</source>
        <translation>%1 respondió HTTP %2: el servicio no está disponible por ahora</translation>
    </message>
    <message>
        <source>%1 cannot be reached over HTTPS (%2); asking it over plain HTTP: the answer comes unencrypted</source>
        <translation>No se puede acceder a %1 por HTTPS (%2); se consulta por HTTP simple: la respuesta llega sin cifrar</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A span of time in the log, e.g. how long a server asked to be left alone.</extracomment>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n hora</numerusform>
            <numerusform>%n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LookupForm</name>
    <message>
        <source>The synopsis asks the network, so it is not made for an answer reopened from the history.</source>
        <translation>El resumen consulta la red, así que no se genera para una respuesta reabierta desde el historial.</translation>
    </message>
    <message>
        <source>─── %1 ───</source>
        <extracomment>Line between two servers&apos; answers in the Raw view; %1 the server&apos;s host name.</extracomment>
        <translation>─── %1 ───</translation>
    </message>
    <message>
        <source>Answer cut</source>
        <translation>Respuesta recortada</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Se generará un resumen cuando ejecute un rastreo.</translation>
    </message>
</context>
<context>
    <name>LookupFormClass</name>
    <message>
        <source>Smart (Automatic)</source>
        <translation>Inteligente (automático)</translation>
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
        <translation>Un dominio, una dirección IP, un número de AS, un identificador (handle), un correo electrónico o una dirección web</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>The server to ask, or Smart (Automatic) to find it</source>
        <translation>El servidor al que preguntar, o Automático para encontrarlo</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Consultar</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>WhoIs</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Sin procesar</translation>
    </message>
    <message>
        <source>Raw answer</source>
        <translation>Respuesta sin procesar</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro de actividad</translation>
    </message>
</context>
<context>
    <name>LookupJudge</name>
    <message>
        <source>HTTP status %1</source>
        <extracomment>Why an RDAP lookup failed; %1 the HTTP status code, a number.</extracomment>
        <translation>Estado HTTP %1</translation>
    </message>
    <message>
        <source>Stopped before it was done</source>
        <translation>Detenida antes de terminar</translation>
    </message>
    <message>
        <source>%1 answered that the service is unavailable for now</source>
        <translation>%1 respondió que el servicio no está disponible por ahora</translation>
    </message>
    <message>
        <source>%1 refused to answer for now (a rate limit or quota)</source>
        <translation>%1 se negó a responder por ahora (un límite de frecuencia o de cuota)</translation>
    </message>
    <message>
        <source>No server answers for this query</source>
        <translation>Ningún servidor responde a esta consulta</translation>
    </message>
    <message>
        <source>No records found</source>
        <translation>No se encontraron registros</translation>
    </message>
    <message>
        <source>The answer was cut before its end: the time-out or a size limit ended it</source>
        <translation>La respuesta se recortó antes de su final: la cortó el tiempo de espera o un límite de tamaño</translation>
    </message>
</context>
<context>
    <name>LookupPreferences</name>
    <message>
        <source>Automatic: RDAP first where registries must run it</source>
        <translation>Automático: primero RDAP donde los registros deben ofrecerlo</translation>
    </message>
    <message>
        <source>WHOIS first, then RDAP</source>
        <translation>Primero WHOIS, luego RDAP</translation>
    </message>
    <message>
        <source>RDAP only</source>
        <translation>Solo RDAP</translation>
    </message>
    <message>
        <source>Automatic asks RDAP first for generic top-level domains and for addresses and AS numbers, WHOIS first for country codes; either turns to the other when it has nothing.</source>
        <translation>Automático consulta primero RDAP para los dominios genéricos de nivel superior y para direcciones y números AS, y primero WHOIS para los códigos de país; cada uno recurre al otro cuando no obtiene nada.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>SOCKS5 (host names resolved by the proxy)</source>
        <translation>SOCKS5 (el proxy resuelve los nombres de host)</translation>
    </message>
    <message>
        <source>HTTP CONNECT</source>
        <translation>HTTP CONNECT</translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation>&amp;Protocolo:</translation>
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
        <translation>Pu&amp;erto:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <source>A proxy needs the name or address of its host.</source>
        <translation>Un proxy necesita el nombre o la dirección de su host.</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Contraseña del proxy</translation>
    </message>
</context>
<context>
    <name>LookupReport</name>
    <message>
        <source>[the answer was cut before its end: the time-out or a size limit ended it]</source>
        <translation>[la respuesta se recortó antes de su final: la cortó el tiempo de espera o un límite de tamaño]</translation>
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
        <translation>kestova-whois: %1; inténtelo de nuevo más tarde
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: no server answers for this query; name one with -s
</source>
        <extracomment>Standard error; %1 the query as typed. -s is the option, not translated.</extracomment>
        <translation>kestova-whois: %1: ningún servidor responde a esta consulta; indique uno con -s
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: available: the registry holds no such name
</source>
        <translation>kestova-whois: %1: disponible: el registro no tiene ese nombre
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: reserved: the registry withholds the name
</source>
        <translation>kestova-whois: %1: reservado: el registro retiene el nombre
</translation>
    </message>
</context>
<context>
    <name>LookupVerdictText</name>
    <message>
        <source>Answered</source>
        <extracomment>The status bar after a lookup; %1 the host name of the server that answered.</extracomment>
        <translation>Respondida</translation>
    </message>
    <message>
        <source>Answered by %1</source>
        <translation>Respondida por %1</translation>
    </message>
    <message>
        <source>No match: %1</source>
        <extracomment>The status bar after a lookup; %1 the registry&apos;s words or &quot;the registry holds no such name&quot;.</extracomment>
        <translation>Sin coincidencias: %1</translation>
    </message>
    <message>
        <source>the registry holds no such name</source>
        <translation>el registro no tiene ese nombre</translation>
    </message>
    <message>
        <source>Reserved: the registry withholds the name</source>
        <translation>Reservado: el registro retiene el nombre</translation>
    </message>
    <message>
        <source>Answered locally: special-use space, nobody was asked</source>
        <translation>Respondida localmente: espacio de uso especial, no se consultó a nadie</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The status bar after a lookup; %1 why it failed, e.g. &quot;whois.example: host not found&quot;.</extracomment>
        <translation>Falló: %1</translation>
    </message>
    <message>
        <source>No service: no server answers for this query</source>
        <translation>Sin servicio: ningún servidor responde a esta consulta</translation>
    </message>
    <message>
        <source>Refused for now: %1</source>
        <extracomment>The status bar after a lookup; %1 the server&apos;s words or the reason it refused (a rate limit).</extracomment>
        <translation>Rechazada por ahora: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenida</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <extracomment>The status bar; %1 why the query was not sent (e.g. it is no valid name).</extracomment>
        <translation>No enviada: %1</translation>
    </message>
    <message>
        <source>%1 (a stored answer)</source>
        <extracomment>The status bar when the answer came from the store; %1 one of the lines above.</extracomment>
        <translation>%1 (una respuesta guardada)</translation>
    </message>
    <message>
        <source>The answer above was cut before its end: the time-out or a size limit ended it.</source>
        <translation>La respuesta anterior se recortó antes de su final: la cortó el tiempo de espera o un límite de tamaño.</translation>
    </message>
    <message>
        <source>No match: %1.</source>
        <translation>Sin coincidencias: %1.</translation>
    </message>
    <message>
        <source>the registry holds no such name or object</source>
        <translation>el registro no tiene ese nombre ni ese objeto</translation>
    </message>
    <message>
        <source>The registry withholds this name: it is reserved, blocked or premium.</source>
        <translation>El registro retiene este nombre: está reservado, bloqueado o es premium.</translation>
    </message>
    <message>
        <source>No answer came.</source>
        <translation>No llegó ninguna respuesta.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check the network connection, the proxy settings, and whether the server is up, then try again.</source>
        <translation>Compruebe la conexión de red, la configuración del proxy y si el servidor está en funcionamiento, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>No server answers for this query: the server list names none for it.</source>
        <translation>Ningún servidor responde a esta consulta: la lista de servidores no indica ninguno para ella.</translation>
    </message>
    <message>
        <source>Choose a server in the Server box, or set a fallback server in the preferences.</source>
        <translation>Elija un servidor en el cuadro Servidor o defina un servidor alternativo en las preferencias.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <translation>Sin respuesta: %1.</translation>
    </message>
    <message>
        <source>The server limits how often it may be asked. Try again in a few minutes.</source>
        <translation>El servidor limita la frecuencia de las consultas. Vuelva a intentarlo dentro de unos minutos.</translation>
    </message>
    <message>
        <source>The lookup was stopped before an answer came.</source>
        <translation>La consulta se detuvo antes de que llegara una respuesta.</translation>
    </message>
    <message>
        <source>The query was not sent: %1</source>
        <translation>La consulta no se envió: %1</translation>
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
        <translation>Consultas &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Watch List</source>
        <translation>&amp;Lista de seguimiento</translation>
    </message>
    <message>
        <source>Follow domain names: changes, expiries, a calendar of renewals</source>
        <translation>Seguir nombres de dominio: cambios, vencimientos y un calendario de renovaciones</translation>
    </message>
    <message>
        <source>&amp;Name Search</source>
        <translation>&amp;Búsqueda de nombres</translation>
    </message>
    <message>
        <source>Under which endings is a name still free?</source>
        <translation>¿En qué terminaciones sigue libre un nombre?</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>Ocultar el texto de la barra de herramientas</translation>
    </message>
    <message>
        <source>Show Toolbar Text</source>
        <translation>Mostrar el texto de la barra de herramientas</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Do you want to download version %1 ?</source>
        <extracomment>Asked when a newer version is out; %1 its version number, e.g. 2.1.5.</extracomment>
        <translation>Hay disponible una versión más reciente de Kestova.
¿Desea descargar la versión %1?</translation>
    </message>
    <message>
        <source>No queries yet</source>
        <translation>Aún no hay consultas</translation>
    </message>
    <message>
        <source>%1 - %2 - %3, %4</source>
        <extracomment>An entry of File &gt; Recent Queries: %1 the query, %2 the server asked (or Smart), %3 the lookup&apos;s status, %4 the date and time it ran.</extracomment>
        <translation>%1 - %2 - %3, %4</translation>
    </message>
    <message>
        <source>%1 is watched already.</source>
        <extracomment>Status bar after Watch on the facts card; %1 a domain name.</extracomment>
        <translation>%1 ya está en seguimiento.</translation>
    </message>
    <message>
        <source>%1 is on the watch list.</source>
        <translation>%1 está en la lista de seguimiento.</translation>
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
        <translation>Estado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>Ve&amp;ntana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nueva ventana</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop the running request</source>
        <translation>Detener la consulta en curso</translation>
    </message>
    <message>
        <source>&amp;Batch Lookup...</source>
        <translation>Consulta por &amp;lotes...</translation>
    </message>
    <message>
        <source>&amp;Save Result...</source>
        <translation>&amp;Guardar resultado...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>Configurar página...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Clear Answer</source>
        <translation>Borrar respuesta</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Borrar actividad</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>Ocultar texto de la barra de herramientas</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
</context>
<context>
    <name>NameSearch</name>
    <message>
        <source>The name has name servers in the DNS</source>
        <translation>El nombre tiene servidores de nombres en el DNS</translation>
    </message>
    <message>
        <source>The DNS gave no answer</source>
        <translation>El DNS no dio ninguna respuesta</translation>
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
        <translation>Registrado (DNS)</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Sin servicio</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>Desconocido: rechazado por ahora</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredicto</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Vence</translation>
    </message>
</context>
<context>
    <name>NameSearchWindow</name>
    <message>
        <source>Name Search</source>
        <translation>Búsqueda de nombres</translation>
    </message>
    <message>
        <source>One name or several, separated by commas</source>
        <translation>Uno o varios nombres, separados por comas</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>A set of TLDs, or your own list such as com,net,org</source>
        <translation>Un conjunto de TLD, o su propia lista, como com,net,org</translation>
    </message>
    <message>
        <source>&amp;TLDs:</source>
        <translation>&amp;TLD:</translation>
    </message>
    <message>
        <source>Prefixes, as in get,try</source>
        <translation>Prefijos, como get,try</translation>
    </message>
    <message>
        <source>Suffixes, as in hub,ly</source>
        <translation>Sufijos, como hub,ly</translation>
    </message>
    <message>
        <source>Also:</source>
        <translation>También:</translation>
    </message>
    <message>
        <source>Ask the &amp;DNS first</source>
        <translation>Consultar primero el &amp;DNS</translation>
    </message>
    <message>
        <source>A name with name servers in the DNS is registered; its registry is not asked</source>
        <translation>Un nombre con servidores de nombres en el DNS está registrado; no se consulta a su registro</translation>
    </message>
    <message>
        <source>Only a&amp;vailable</source>
        <translation>Solo d&amp;isponibles</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Det&amp;ener</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Type a name to search.</source>
        <translation>Escriba un nombre para buscar.</translation>
    </message>
    <message>
        <source>No TLD to search: %1 names none.</source>
        <extracomment>Status of Name Search; %1 the preset or list the user typed.</extracomment>
        <translation>No hay ningún TLD que buscar: %1 no indica ninguno.</translation>
    </message>
    <message>
        <source>Export the Names</source>
        <translation>Exportar los nombres</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n names, %2 available</source>
        <extracomment>Status of a running Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>%1 de %n nombre, disponibles: %2</numerusform>
            <numerusform>%1 de %n nombres, disponibles: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n names, %2 available</source>
        <extracomment>Status of a stopped Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>Detenida: %1 de %n nombre, disponibles: %2</numerusform>
            <numerusform>Detenida: %1 de %n nombres, disponibles: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names, %1 available</source>
        <extracomment>Status after a Name Search; %n names checked, %1 available ones.</extracomment>
        <translation>
            <numerusform>%n nombre, disponibles: %1</numerusform>
            <numerusform>%n nombres, disponibles: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Lookups</source>
        <translation>Consultas</translation>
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
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Forget every query in the history, and the answers kept for them?</source>
        <translation>¿Olvidar todas las consultas del historial y las respuestas guardadas para ellas?</translation>
    </message>
    <message>
        <source>History Cleared</source>
        <translation>Historial borrado</translation>
    </message>
    <message>
        <source>History Not Cleared</source>
        <translation>Historial no borrado</translation>
    </message>
    <message>
        <source>&amp;Report command of watch list checks:</source>
        <translation>Orden de &amp;informe de las comprobaciones de la lista de seguimiento:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Run after each check of the Watch List window that has something to report, with the reports as JSON ({&quot;reports&quot;: [...]}) on its standard input. Words are split as a shell would, but no shell runs it.</source>
        <extracomment>Tool tip of the report command field; the JSON key &quot;reports&quot; stays as it is.</extracomment>
        <translation>Se ejecuta tras cada comprobación de la ventana Lista de seguimiento que tenga algo que informar, con los informes como JSON ({&quot;reports&quot;: [...]}) en su entrada estándar. Las palabras se separan como lo haría un shell, pero no se ejecuta ningún shell.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialogClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Preference pages</source>
        <translation>Páginas de preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Enable automatic update check at startup</source>
        <translation>Buscar actualizaciones automáticamente al iniciar</translation>
    </message>
    <message>
        <source>Server timeout:</source>
        <translation>Tiempo de espera del servidor:</translation>
    </message>
    <message>
        <source>Server timeout in seconds</source>
        <translation>Tiempo de espera del servidor en segundos</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Answer again from the cache for:</source>
        <translation>Reutilizar respuestas de la caché durante:</translation>
    </message>
    <message>
        <source>How long an answer is given again without asking the server; 0 turns the cache off. Shift with Go always asks the server.</source>
        <translation>Tiempo durante el que una respuesta se vuelve a mostrar sin preguntar al servidor; 0 desactiva la caché. Mayús con Consultar siempre pregunta al servidor.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Forgets the queries run so far and the answers stored for them.</source>
        <translation>Olvida las consultas realizadas hasta ahora y las respuestas guardadas para ellas.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Borrar historial</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Server Response Header:</source>
        <translation>Encabezado de la respuesta del servidor:</translation>
    </message>
    <message>
        <source>Server response header text colour</source>
        <translation>Color del texto del encabezado de la respuesta del servidor</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Server response header background colour</source>
        <translation>Color de fondo del encabezado de la respuesta del servidor</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Server response header font</source>
        <translation>Fuente del encabezado de la respuesta del servidor</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Server response header example</source>
        <translation>Ejemplo del encabezado de la respuesta del servidor</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Ejemplo</translation>
    </message>
    <message>
        <source>Server Response Content:</source>
        <translation>Contenido de la respuesta del servidor:</translation>
    </message>
    <message>
        <source>Server response content text colour</source>
        <translation>Color del texto del contenido de la respuesta del servidor</translation>
    </message>
    <message>
        <source>Server response content background colour</source>
        <translation>Color de fondo del contenido de la respuesta del servidor</translation>
    </message>
    <message>
        <source>Server response content font</source>
        <translation>Fuente del contenido de la respuesta del servidor</translation>
    </message>
    <message>
        <source>Server response content example</source>
        <translation>Ejemplo del contenido de la respuesta del servidor</translation>
    </message>
    <message>
        <source>Log Information Message:</source>
        <translation>Actividad – mensajes informativos:</translation>
    </message>
    <message>
        <source>Log information message colour</source>
        <translation>Color de los mensajes informativos de la actividad</translation>
    </message>
    <message>
        <source>Log information message font</source>
        <translation>Fuente de los mensajes informativos de la actividad</translation>
    </message>
    <message>
        <source>Log information message example</source>
        <translation>Ejemplo de mensaje informativo de la actividad</translation>
    </message>
    <message>
        <source>Log Warnings:</source>
        <translation>Actividad – advertencias:</translation>
    </message>
    <message>
        <source>Log warning colour</source>
        <translation>Color de las advertencias de la actividad</translation>
    </message>
    <message>
        <source>Log warning font</source>
        <translation>Fuente de las advertencias de la actividad</translation>
    </message>
    <message>
        <source>Log warning example</source>
        <translation>Ejemplo de advertencia de la actividad</translation>
    </message>
    <message>
        <source>Log Error Messages:</source>
        <translation>Actividad – mensajes de error:</translation>
    </message>
    <message>
        <source>Log error message colour</source>
        <translation>Color de los mensajes de error de la actividad</translation>
    </message>
    <message>
        <source>Log error message font</source>
        <translation>Fuente de los mensajes de error de la actividad</translation>
    </message>
    <message>
        <source>Log error message example</source>
        <translation>Ejemplo de mensaje de error de la actividad</translation>
    </message>
    <message>
        <source>WhoIs Servers</source>
        <translation>Servidores WhoIs</translation>
    </message>
    <message>
        <source>Current WhoIs Servers Configuration Date:</source>
        <translation>Fecha de la configuración actual de servidores WhoIs:</translation>
    </message>
    <message>
        <source>Current WhoIs servers configuration date</source>
        <translation>Fecha de la configuración actual de servidores WhoIs</translation>
    </message>
    <message>
        <source>Fallback WhoIs Server:</source>
        <translation>Servidor WhoIs alternativo:</translation>
    </message>
    <message>
        <source>Fallback WhoIs server</source>
        <translation>Servidor WhoIs alternativo</translation>
    </message>
    <message>
        <source>Use fallback server exclusively</source>
        <translation>Usar solo el servidor alternativo</translation>
    </message>
    <message>
        <source>Start Configuration Update</source>
        <translation>Actualizar configuración</translation>
    </message>
</context>
<context>
    <name>ProtocolOrder</name>
    <message>
        <source>RDAP only, although WHOIS was chosen: the registry of .%1 runs no WHOIS service</source>
        <translation>Solo RDAP, aunque se eligió WHOIS: el registro de .%1 no ofrece servicio WHOIS</translation>
    </message>
    <message>
        <source>RDAP only: the registry of .%1 runs no WHOIS service</source>
        <translation>Solo RDAP: el registro de .%1 no ofrece servicio WHOIS</translation>
    </message>
    <message>
        <source>RDAP only, as chosen</source>
        <translation>Solo RDAP, según lo elegido</translation>
    </message>
    <message>
        <source>WHOIS first: .%1 is a country-code top-level domain</source>
        <extracomment>Log line; %1 a top-level domain without its dot, e.g. &quot;de&quot;.</extracomment>
        <translation>Primero WHOIS: .%1 es un dominio de nivel superior de código de país</translation>
    </message>
    <message>
        <source>RDAP first: .%1 is a generic top-level domain with an RDAP service</source>
        <translation>Primero RDAP: .%1 es un dominio genérico de nivel superior con servicio RDAP</translation>
    </message>
    <message>
        <source>RDAP first: its regional registry has an RDAP service</source>
        <translation>Primero RDAP: su registro regional tiene servicio RDAP</translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy %1 is neither socks5://host:port nor http://host:port.</source>
        <extracomment>%1 the proxy as the user gave it. socks5://host:port and http://host:port are forms to keep.</extracomment>
        <translation>El proxy %1 no es ni socks5://host:port ni http://host:port.</translation>
    </message>
    <message>
        <source>The proxy %1 names no host.</source>
        <translation>El proxy %1 no indica ningún host.</translation>
    </message>
    <message>
        <source>The proxy %1 has a path; give only host and port.</source>
        <translation>El proxy %1 tiene una ruta; indique solo host y puerto.</translation>
    </message>
    <message>
        <source>The proxy port of %1 is out of range.</source>
        <translation>El puerto del proxy %1 está fuera de rango.</translation>
    </message>
</context>
<context>
    <name>ProxyPassword</name>
    <message>
        <source>No keyring (the desktop&apos;s Secret Service) is running, so the proxy password is not stored anywhere: it is asked for once each time the program starts.</source>
        <translation>No hay ningún anillo de claves (el Secret Service del escritorio) en funcionamiento, así que la contraseña del proxy no se guarda en ningún sitio: se pide una vez cada vez que se inicia el programa.</translation>
    </message>
    <message>
        <source>no keyring</source>
        <translation>sin anillo de claves</translation>
    </message>
    <message>
        <source>The keyring holds no password for this proxy.</source>
        <translation>El anillo de claves no tiene ninguna contraseña para este proxy.</translation>
    </message>
</context>
<context>
    <name>QAbstractSocket</name>
    <message>
        <source>Socket operation timed out</source>
        <translation>La operación del socket agotó el tiempo de espera</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>No se encontró el host</translation>
    </message>
</context>
<context>
    <name>QNativeSocketEngine</name>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Red inaccesible</translation>
    </message>
    <message>
        <source>Host unreachable</source>
        <translation>Host inaccesible</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de espera de la conexión</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permiso denegado</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Proxy password</source>
        <translation>Contraseña del proxy</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Contraseña para %1:</translation>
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
        <translation>solo se siguen direcciones HTTPS</translation>
    </message>
    <message>
        <source>Not an RDAP address: %1</source>
        <translation>No es una dirección RDAP: %1</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Solicitud cancelada</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 ms</source>
        <translation>Sin respuesta de %1 en %2 ms</translation>
    </message>
    <message>
        <source>Redirect from %1 to %2 not followed: %3</source>
        <translation>Redirección de %1 a %2 no seguida: %3</translation>
    </message>
    <message numerus="yes">
        <source>More than %n redirects, the last to %1</source>
        <translation>
            <numerusform>Más de %n redirección, la última a %1</numerusform>
            <numerusform>Más de %n redirecciones, la última a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>Detenida antes de consultar %1</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read: %2</source>
        <translation>No se pudo leer la respuesta de %1: %2</translation>
    </message>
</context>
<context>
    <name>RdapRenderer</name>
    <message>
        <source>Registered</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Last Changed</source>
        <translation>Último cambio</translation>
    </message>
    <message>
        <source>RDAP Database Updated</source>
        <translation>Base de datos RDAP actualizada</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferido</translation>
    </message>
    <message>
        <source>Re-registered</source>
        <translation>Registrado de nuevo</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminado</translation>
    </message>
    <message>
        <source>Reinstated</source>
        <translation>Restablecido</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>[answer cut after %1 lines]</source>
        <extracomment>Ends an RDAP answer shown as text that was too long; %1 the number of lines kept.</extracomment>
        <translation>[respuesta recortada tras %1 líneas]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>An event of an RDAP answer; %1 its date, %2 who acted (a registrar&apos;s name or handle).</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Name Server</source>
        <translation>Servidor de nombres</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlace</translation>
    </message>
    <message>
        <source> (reason: %1)</source>
        <translation> (motivo: %1)</translation>
    </message>
    <message>
        <source> [%1]</source>
        <translation> [%1]</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Ocultado</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Entity (%1)</source>
        <translation>Entidad (%1)</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>[further entities not shown]</source>
        <translation>[no se muestran más entidades]</translation>
    </message>
    <message>
        <source>%1 (IANA ID %2)</source>
        <extracomment>%1 a registrar&apos;s name, %2 its IANA number.</extracomment>
        <translation>%1 (ID de IANA %2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nombre de dominio</translation>
    </message>
    <message>
        <source>Domain Name (Unicode)</source>
        <translation>Nombre de dominio (Unicode)</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Identificador</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>CIDR</source>
        <translation>CIDR</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Parent Handle</source>
        <translation>Identificador padre</translation>
    </message>
    <message>
        <source>AS Number</source>
        <translation>Número AS</translation>
    </message>
    <message>
        <source>WHOIS Server</source>
        <translation>Servidor WHOIS</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>firmado</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>sin firmar</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: %1 at byte %2</source>
        <extracomment>%1 the JSON parser&apos;s error (from Qt), %2 the byte offset where it found it.</extracomment>
        <translation>Respuesta RDAP mal formada: %1 en el byte %2</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: not a JSON object</source>
        <translation>Respuesta RDAP mal formada: no es un objeto JSON</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: no object class and no search results</source>
        <translation>Respuesta RDAP mal formada: sin clase de objeto ni resultados de búsqueda</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>ReferralPolicy</name>
    <message>
        <source>the address of %1 could not be looked up in time</source>
        <extracomment>Why a referral is not followed; %1 a server&apos;s host name.</extracomment>
        <translation>la dirección de %1 no se pudo resolver a tiempo</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4)</source>
        <extracomment>Why a referral is not followed; %1 an address, %2 a special-use range (e.g. 10.0.0.0/8), %3 its name (e.g. Private-Use), %4 the RFC that sets it aside (e.g. RFC 1918).</extracomment>
        <translation>%1 está en %2, %3 (%4)</translation>
    </message>
    <message>
        <source>port %1 is not the HTTPS port 443</source>
        <translation>el puerto %1 no es el puerto HTTPS 443</translation>
    </message>
    <message>
        <source>port %1 is not a WHOIS port (43 or 4321)</source>
        <translation>el puerto %1 no es un puerto WHOIS (43 o 4321)</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>the report command is empty</source>
        <translation>la orden de informe está vacía</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>No se pudo iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 did not end within %2 s and was stopped</source>
        <translation>%1 no terminó en %2 s y se detuvo</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 the report command&apos;s program.</extracomment>
        <translation>%1 terminó de forma anómala</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 terminó con el estado %2</translation>
    </message>
    <message>
        <source>the report command of the last check is still running</source>
        <translation>la orden de informe de la última comprobación aún se está ejecutando</translation>
    </message>
</context>
<context>
    <name>RequestStatus</name>
    <message>
        <source>Server being asked</source>
        <translation>Servidor consultado</translation>
    </message>
    <message>
        <source>Time since the request began</source>
        <translation>Tiempo desde el inicio de la solicitud</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds since a lookup began, in the status bar; %1 a number such as 12.3.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Request running</source>
        <translation>Solicitud en curso</translation>
    </message>
    <message>
        <source>Starting the request…</source>
        <translation>Iniciando la solicitud…</translation>
    </message>
    <message>
        <source>Asking %1…</source>
        <extracomment>Status bar during a lookup; %1 the server&apos;s host name.</extracomment>
        <translation>Consultando %1…</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s, as %1 asked, before asking again…</source>
        <extracomment>Status bar while a server makes us wait; %n seconds, %1 the server&apos;s host name.</extracomment>
        <translation>
            <numerusform>Esperando %n s, como pidió %1, antes de volver a consultar…</numerusform>
            <numerusform>Esperando %n s, como pidió %1, antes de volver a consultar…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoutingReport</name>
    <message>
        <source>Show on Map</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;City:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Ciudad:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Region:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Región:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Country:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;País:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Longitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Longitud:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Latitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Latitud:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The IP address &lt;b&gt;%1&lt;/b&gt; is part of the network prefix &lt;b&gt;%2&lt;/b&gt; whose origin autonomous system is &lt;b&gt;%3&lt;/b&gt;.</source>
        <translation>La dirección IP &lt;b&gt;%1&lt;/b&gt; forma parte del prefijo de red &lt;b&gt;%2&lt;/b&gt;, cuyo sistema autónomo de origen es &lt;b&gt;%3&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The best point of lawful intercept is within the facilities of &lt;b&gt;</source>
        <translation>El mejor punto de interceptación legal está en las instalaciones de &lt;b&gt;</translation>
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
        <translation>No hay ningún TLD que buscar: %1 no indica ninguno.</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n name(s) on %1 registry back-end(s); %2 need no query; at most about %3 when the DNS knows none of them
</source>
        <translation>
            <numerusform>kestova-whois: %n nombre en %1 plataforma(s) de registro; %2 no necesitan consulta; como máximo unas %3 si el DNS no conoce ninguno
</numerusform>
            <numerusform>kestova-whois: %n nombres en %1 plataforma(s) de registro; %2 no necesitan consulta; como máximo unas %3 si el DNS no conoce ninguno de ellos
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchOptions</name>
    <message>
        <source>Ask under which TLDs each LABEL (comma-separated) is still free; rows stream as they come. Exits with 0 when some name is available, else 1.</source>
        <translation>Buscar en qué TLD sigue libre cada LABEL (separadas por comas); las filas aparecen a medida que llegan. Sale con 0 si algún nombre está disponible, si no con 1.</translation>
    </message>
    <message>
        <source>LABELS</source>
        <translation>LABELS</translation>
    </message>
    <message>
        <source>The TLDs of a search: a preset (popular, the default; tech; country; generic; all; or one of your own) or a list such as com,net,org.</source>
        <translation>Los TLD de una búsqueda: un conjunto predefinido (popular, el predeterminado; tech; country; generic; all; o uno propio) o una lista como com,net,org.</translation>
    </message>
    <message>
        <source>PRESET|LIST</source>
        <translation>PRESET|LIST</translation>
    </message>
    <message>
        <source>Also search each label with these prefixes, as in get,try.</source>
        <translation>Buscar también cada etiqueta con estos prefijos, como get,try.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Also search each label with these suffixes, as in hub,ly.</source>
        <translation>Buscar también cada etiqueta con estos sufijos, como hub,ly.</translation>
    </message>
    <message>
        <source>Show only the names of a search that are available.</source>
        <translation>Mostrar solo los nombres de una búsqueda que estén disponibles.</translation>
    </message>
    <message>
        <source>Ask the registry of every name of a search; without it, a name with name servers in the DNS counts as registered and its registry is not asked.</source>
        <translation>Consultar el registro de cada nombre de una búsqueda; sin esta opción, un nombre con servidores de nombres en el DNS cuenta como registrado y no se consulta a su registro.</translation>
    </message>
    <message>
        <source>--search takes its labels as its value, not as a query.</source>
        <translation>--search toma sus etiquetas como valor, no como consulta.</translation>
    </message>
    <message>
        <source>--search cannot be combined with --%1.</source>
        <translation>--search no se puede combinar con --%1.</translation>
    </message>
    <message>
        <source>--search needs at least one label.</source>
        <translation>--search necesita al menos una etiqueta.</translation>
    </message>
    <message>
        <source>--tlds is empty.</source>
        <translation>--tlds está vacío.</translation>
    </message>
    <message>
        <source>The format of a search must be text, csv, jsonl or json.</source>
        <translation>El formato de una búsqueda debe ser text, csv, jsonl o json.</translation>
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
        <translation>%1/%2 nombres (%3), %4/s, quedan %5</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>tiempo desconocido</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The port &quot;%1&quot; is no number from 1 to 65535.</source>
        <translation>El puerto &quot;%1&quot; no es un número de 1 a 65535.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; lacks the closing bracket of its IPv6 address.</source>
        <translation>Al servidor &quot;%1&quot; le falta el corchete de cierre de su dirección IPv6.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has text after its bracketed address that is no port.</source>
        <translation>El servidor &quot;%1&quot; tiene, tras su dirección entre corchetes, un texto que no es un puerto.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in brackets is no IPv6 address.</source>
        <translation>&quot;%1&quot; entre corchetes no es una dirección IPv6.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has more than one colon; write an IPv6 address with a port in brackets, as in [2001:db8::1]:43.</source>
        <translation>El servidor &quot;%1&quot; tiene más de un signo de dos puntos; escriba una dirección IPv6 con puerto entre corchetes, como en [2001:db8::1]:43.</translation>
    </message>
    <message>
        <source>The server name is empty.</source>
        <translation>El nombre del servidor está vacío.</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>Detenida antes de consultar %1</translation>
    </message>
</context>
<context>
    <name>ServerListChoice</name>
    <message>
        <source>Cannot use the server list %1: %2</source>
        <translation>No se puede usar la lista de servidores %1: %2</translation>
    </message>
</context>
<context>
    <name>ServerListDocument</name>
    <message>
        <source>the document has a document type declaration</source>
        <translation>el documento tiene una declaración de tipo de documento</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>el documento tiene demasiados niveles de anidamiento</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>el documento hace referencia a una entidad no declarada</translation>
    </message>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>el documento ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
</context>
<context>
    <name>ServerListLocation</name>
    <message>
        <source>The server list %1 cannot be read (%2) and could not be moved aside.</source>
        <extracomment>%1 the server list file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>La lista de servidores %1 no se puede leer (%2) y no se pudo apartar.</translation>
    </message>
    <message>
        <source>The server list %1 could not be read (%2). It was moved to %3 and the list %4 is used instead.</source>
        <extracomment>%1 the unreadable file&apos;s path, %2 why, %3 where it was moved, %4 the list used instead.</extracomment>
        <translation>La lista de servidores %1 no se pudo leer (%2). Se movió a %3 y en su lugar se usa la lista %4.</translation>
    </message>
</context>
<context>
    <name>ServerListReader</name>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>el documento ocupa más de %1 bytes</translation>
    </message>
    <message>
        <source>the document has a document type declaration</source>
        <translation>el documento tiene una declaración de tipo de documento</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>el documento hace referencia a una entidad no declarada</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>el documento tiene demasiados niveles de anidamiento</translation>
    </message>
</context>
<context>
    <name>ServerListUpdateDialogClass</name>
    <message>
        <source>Checking for Servers List Updates</source>
        <translation>Buscando actualizaciones de la lista de servidores</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>Buscando actualizaciones....</translation>
    </message>
</context>
<context>
    <name>ShellWords</name>
    <message>
        <source>the command has an unterminated single quote</source>
        <translation>la orden tiene una comilla simple sin cerrar</translation>
    </message>
    <message>
        <source>the command has an unterminated double quote</source>
        <translation>la orden tiene una comilla doble sin cerrar</translation>
    </message>
    <message>
        <source>the command ends in a backslash</source>
        <translation>la orden termina en una barra invertida</translation>
    </message>
</context>
<context>
    <name>SmartResolver</name>
    <message>
        <source>The top-level domain .%1 has left the root zone: no name under it exists any more, and no registry answers for it.</source>
        <translation>El dominio de nivel superior .%1 ha salido de la zona raíz: ya no existe ningún nombre bajo él y ningún registro responde por él.</translation>
    </message>
    <message>
        <source>local answer</source>
        <translation>respuesta local</translation>
    </message>
    <message>
        <source>%1 does not answer for this query: %2</source>
        <translation>%1 no responde a esta consulta: %2</translation>
    </message>
    <message>
        <source>The RDAP service gave no usable answer</source>
        <translation>El servicio RDAP no dio ninguna respuesta utilizable</translation>
    </message>
</context>
<context>
    <name>SocketConnector</name>
    <message>
        <source>Stopped while connecting to %1</source>
        <translation>Detenida mientras se conectaba a %1</translation>
    </message>
</context>
<context>
    <name>SpecialUse</name>
    <message>
        <source>&quot;this network&quot; addresses</source>
        <translation>direcciones de &quot;esta red&quot;</translation>
    </message>
    <message>
        <source>private-use address space</source>
        <translation>espacio de direcciones de uso privado</translation>
    </message>
    <message>
        <source>shared address space for carrier-grade NAT</source>
        <translation>espacio de direcciones compartido para NAT de operador (CGN)</translation>
    </message>
    <message>
        <source>loopback addresses</source>
        <translation>direcciones de bucle invertido</translation>
    </message>
    <message>
        <source>link-local addresses</source>
        <translation>direcciones de enlace local</translation>
    </message>
    <message>
        <source>IETF protocol assignments</source>
        <translation>asignaciones de protocolos del IETF</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-1)</source>
        <translation>direcciones de documentación (TEST-NET-1)</translation>
    </message>
    <message>
        <source>benchmarking addresses</source>
        <translation>direcciones para pruebas de rendimiento</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-2)</source>
        <translation>direcciones de documentación (TEST-NET-2)</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-3)</source>
        <translation>direcciones de documentación (TEST-NET-3)</translation>
    </message>
    <message>
        <source>multicast addresses</source>
        <translation>direcciones de multidifusión</translation>
    </message>
    <message>
        <source>the limited broadcast address</source>
        <translation>la dirección de difusión limitada</translation>
    </message>
    <message>
        <source>reserved address space</source>
        <translation>espacio de direcciones reservado</translation>
    </message>
    <message>
        <source>the unspecified address</source>
        <translation>la dirección no especificada</translation>
    </message>
    <message>
        <source>the loopback address</source>
        <translation>la dirección de bucle invertido</translation>
    </message>
    <message>
        <source>discard-only addresses</source>
        <translation>direcciones de solo descarte</translation>
    </message>
    <message>
        <source>documentation addresses</source>
        <translation>direcciones de documentación</translation>
    </message>
    <message>
        <source>unique local addresses</source>
        <translation>direcciones locales únicas</translation>
    </message>
    <message>
        <source>deprecated site-local addresses</source>
        <translation>direcciones locales de sitio (obsoletas)</translation>
    </message>
    <message>
        <source>a reserved AS number</source>
        <translation>un número AS reservado</translation>
    </message>
    <message>
        <source>AS_TRANS, the stand-in for 32-bit AS numbers</source>
        <translation>AS_TRANS, el sustituto de los números AS de 32 bits</translation>
    </message>
    <message>
        <source>AS numbers for documentation</source>
        <translation>números AS para documentación</translation>
    </message>
    <message>
        <source>private-use AS numbers</source>
        <translation>números AS de uso privado</translation>
    </message>
    <message>
        <source>%1 is %2 (%3). No registry holds it, so no server is asked.</source>
        <translation>%1 es %2 (%3). Ningún registro lo gestiona, así que no se consulta a ningún servidor.</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4). No registry holds it, so no server is asked.</source>
        <translation>%1 está en %2, %3 (%4). Ningún registro lo gestiona, así que no se consulta a ningún servidor.</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Status: %1</source>
        <extracomment>Spoken name of the facts card&apos;s status badge; %1 the status, e.g. Registered.</extracomment>
        <translation>Estado: %1</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponible</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>Desconocido: rechazado por ahora</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 cannot be written: the file is read-only (%2)</source>
        <translation>No se puede escribir %1: el archivo es de solo lectura (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>StoreHousekeeping</name>
    <message>
        <source>the time of the last housekeeping is missing</source>
        <translation>falta la hora del último mantenimiento</translation>
    </message>
</context>
<context>
    <name>StorePreparation</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>No se puede crear la carpeta de %1.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>No se puede abrir la base de datos %1: %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be used and could not be moved aside: %2</source>
        <extracomment>%1 the database file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>La base de datos %1 no se puede usar y no se pudo apartar: %2</translation>
    </message>
    <message>
        <source>The database of answers and history %1 could not be read (%2). It was moved to %3 and a new one was started.</source>
        <translation>La base de datos de respuestas e historial %1 no se pudo leer (%2). Se movió a %3 y se empezó una nueva.</translation>
    </message>
    <message>
        <source>The database of answers and history %1 was written by a newer version of Kestova Pro (version %2 of its tables; this one knows up to %3). It was moved to %4 and a new one was started.</source>
        <translation>La base de datos de respuestas e historial %1 la escribió una versión más reciente de Kestova Pro (versión %2 de sus tablas; esta conoce hasta la %3). Se movió a %4 y se empezó una nueva.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.</source>
        <translation>No se puede abrir la base de datos %1.</translation>
    </message>
    <message>
        <source>The database %1 could not be brought up to date: %2</source>
        <translation>La base de datos %1 no se pudo actualizar: %2</translation>
    </message>
</context>
<context>
    <name>SynopsisComposer</name>
    <message>
        <source>There is no synopsis data.</source>
        <translation>No hay datos de resumen.</translation>
    </message>
    <message>
        <source>E-MAIL</source>
        <translation>CORREO</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>ROUTING</source>
        <translation>ENRUTAMIENTO</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>UBICACIÓN</translation>
    </message>
    <message>
        <source>INTERCEPT</source>
        <translation>INTERCEPTACIÓN</translation>
    </message>
    <message>
        <source>Multiple mail exchangers were found for the e-mail address &lt;b&gt;</source>
        <translation>Se encontraron varios servidores de correo para la dirección &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;. All the records will be listed below, but only the mail exchanger with the highest preference (&lt;b&gt;</source>
        <translation>&lt;/b&gt;. Todos los registros se muestran abajo, pero solo el servidor de correo con la preferencia más alta (&lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;) will be used for the analysis.</source>
        <translation>&lt;/b&gt;) se usará para el análisis.</translation>
    </message>
    <message>
        <source>One mail exchanger was found for the e-mail address &lt;b&gt;</source>
        <translation>Se encontró un servidor de correo para la dirección &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;.</source>
        <translation>&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Mail Exchangers (DNS MX records) for &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</source>
        <translation>&lt;br /&gt;Servidores de correo (registros DNS MX) de &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Hostname&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Nombre de host&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;IP Address&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;Dirección IP&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;Preference&lt;br /&gt;(lower = more specific)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;Preferencia&lt;br /&gt;(menor = más específico)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;A-record only&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;Solo registro A&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; did not resolve: DNS holds no address record for it.</source>
        <translation>El nombre &lt;b&gt;%1&lt;/b&gt; no se resolvió: el DNS no tiene ningún registro de dirección para él.</translation>
    </message>
    <message>
        <source>Multiple DNS address records were found for the hostname &lt;b&gt;%1&lt;/b&gt;. </source>
        <translation>Se encontraron varios registros de dirección DNS para el nombre de host &lt;b&gt;%1&lt;/b&gt;. </translation>
    </message>
    <message>
        <source>All the records will be listed below, but the first record (&lt;b&gt;%1&lt;/b&gt;) will be used for the analysis.</source>
        <translation>Todos los registros se muestran abajo, pero se usará para el análisis el primero (&lt;b&gt;%1&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>One DNS address record was found for the hostname &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;).</source>
        <translation>Se encontró un registro de dirección DNS para el nombre de host &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Forward DNS (A-records)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;DNS directo (registros A)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Reverse DNS (PTR-record)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;DNS inverso (registro PTR)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Name&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Nombre alternativo&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Names&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Nombres alternativos&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>No routing data for &lt;b&gt;%1&lt;/b&gt;: the routing service %2 could not be asked (%3).</source>
        <translation>No hay datos de enrutamiento para &lt;b&gt;%1&lt;/b&gt;: no se pudo consultar el servicio de enrutamiento %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SynopsisRequest</name>
    <message>
        <source>There is currently no mail server associated
with </source>
        <translation>Actualmente no hay ningún servidor de correo asociado
a </translation>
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
        <translation>Se generará un resumen cuando ejecute un rastreo.</translation>
    </message>
</context>
<context>
    <name>SynopsisWidgetClass</name>
    <message>
        <source>Generating synopsis...</source>
        <translation>Generando resumen...</translation>
    </message>
    <message>
        <source>Synopsis progress</source>
        <translation>Progreso del resumen</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Se generará un resumen cuando realice una consulta.</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Resumen</translation>
    </message>
</context>
<context>
    <name>SynopsisWorker</name>
    <message>
        <source>The previous synopsis is still stopping; trace again to generate one.</source>
        <translation>El resumen anterior aún se está deteniendo; vuelva a rastrear para generar uno.</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Se generará un resumen cuando ejecute un rastreo.</translation>
    </message>
    <message>
        <source>Generating synopsis...</source>
        <translation>Generando el resumen...</translation>
    </message>
    <message>
        <source>Generating e-mail synopsis...</source>
        <translation>Generando el resumen de correo...</translation>
    </message>
    <message>
        <source>Generating DNS synopsis...</source>
        <translation>Generando el resumen de DNS...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Generating routing synopsis...</source>
        <translation>Generando el resumen de enrutamiento...</translation>
    </message>
    <message>
        <source>Generating intercept synopsis...</source>
        <translation>Generando el resumen de interceptación...</translation>
    </message>
</context>
<context>
    <name>TerminalPrompt</name>
    <message>
        <source>Password for %1: </source>
        <translation>Contraseña para %1: </translation>
    </message>
</context>
<context>
    <name>TldRouting</name>
    <message>
        <source>No name before the TLD</source>
        <translation>No hay ningún nombre antes del TLD</translation>
    </message>
    <message>
        <source>Not a valid international name</source>
        <translation>No es un nombre internacional válido</translation>
    </message>
    <message>
        <source>The name holds characters a domain name cannot</source>
        <translation>El nombre contiene caracteres que un nombre de dominio no admite</translation>
    </message>
    <message>
        <source>A name cannot start or end with a hyphen</source>
        <translation>Un nombre no puede empezar ni terminar con guion</translation>
    </message>
    <message>
        <source>Hyphens in the third and fourth place are kept for encoded names</source>
        <translation>Los guiones en tercera y cuarta posición están reservados para nombres codificados</translation>
    </message>
    <message>
        <source>The TLD has left the root zone</source>
        <translation>El TLD ha salido de la zona raíz</translation>
    </message>
    <message>
        <source>No such TLD in the root zone</source>
        <translation>No existe ese TLD en la zona raíz</translation>
    </message>
    <message>
        <source>The TLD takes no registrations</source>
        <translation>El TLD no admite registros</translation>
    </message>
    <message>
        <source>No WHOIS server or RDAP service answers for the TLD</source>
        <translation>Ningún servidor WHOIS ni servicio RDAP responde para el TLD</translation>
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
        <translation>Hay una nueva versión de Kestova disponible.&lt;br&gt;¿Desea descargar la versión 2.0?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
</context>
<context>
    <name>VersionChecker</name>
    <message>
        <source>%1 is no web address</source>
        <translation>%1 no es una dirección web</translation>
    </message>
    <message>
        <source>the server answered HTTP status %1</source>
        <translation>el servidor respondió con el estado HTTP %1</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>el servidor no dio ninguna respuesta utilizable</translation>
    </message>
    <message>
        <source>more than %1 redirects</source>
        <translation>más de %1 redirecciones</translation>
    </message>
    <message>
        <source>the answer named no version</source>
        <translation>la respuesta no indicaba ninguna versión</translation>
    </message>
    <message numerus="yes">
        <source>no answer came within %n seconds</source>
        <translation>
            <numerusform>no llegó ninguna respuesta en %n segundo</numerusform>
            <numerusform>no llegó ninguna respuesta en %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>%1: added
</source>
        <translation>%1: añadido
</translation>
    </message>
    <message>
        <source>%1: removed
</source>
        <translation>%1: eliminado
</translation>
    </message>
    <message>
        <source>%1: already watched
</source>
        <translation>%1: ya en seguimiento
</translation>
    </message>
    <message>
        <source>kestova-whois: the watch list is empty; add a name with &quot;kestova-whois --watch add NAME&quot;
</source>
        <translation>kestova-whois: la lista de seguimiento está vacía; añada un nombre con &quot;kestova-whois --watch add NAME&quot;
</translation>
    </message>
    <message>
        <source>the watch list cannot be read: %1</source>
        <translation>no se puede leer la lista de seguimiento: %1</translation>
    </message>
    <message>
        <source>  (expiry entered by you)</source>
        <translation>  (vencimiento introducido por usted)</translation>
    </message>
    <message>
        <source>%1: expires today (%2)
</source>
        <translation>%1: vence hoy (%2)
</translation>
    </message>
    <message>
        <source>%1: expires in 1 day (%2)
</source>
        <translation>%1: vence en 1 día (%2)
</translation>
    </message>
    <message>
        <source>%1: not checked: %2
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %2 why the lookup failed.</extracomment>
        <translation>%1: no comprobado: %2
</translation>
    </message>
    <message>
        <source>kestova-whois: %1 is no date; give it as YYYY-MM-DD
</source>
        <translation>kestova-whois: %1 no es una fecha; indíquela como YYYY-MM-DD
</translation>
    </message>
    <message>
        <source>%1: expiry entered by you cleared
</source>
        <translation>%1: vencimiento introducido por usted borrado
</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you
</source>
        <translation>%1: vence el %2, fecha introducida por usted
</translation>
    </message>
    <message>
        <source>kestova-whois: the report command failed: %1
</source>
        <translation>kestova-whois: falló la orden de informe: %1
</translation>
    </message>
    <message>
        <source>the watch list cannot be opened: %1</source>
        <translation>no se puede abrir la lista de seguimiento: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: expired %n days ago (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1: venció hace %n día (%2)
</numerusform>
            <numerusform>%1: venció hace %n días (%2)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: expires in %n days (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1: vence en %n día (%2)
</numerusform>
            <numerusform>%1: vence en %n días (%2)
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchFieldText</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>Servidores de nombres</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>Registrant organisation</source>
        <translation>Organización del titular</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>the watch list could not be written: %1</source>
        <translation>no se pudo escribir la lista de seguimiento: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a domain name, %2 why it could not be added to the watch list.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its snapshot could not be stored: %1</source>
        <translation>no se pudo guardar su instantánea: %1</translation>
    </message>
    <message>
        <source>%1 (entered by you)</source>
        <extracomment>A change of the expiry date in the watch list; %1 the date the user entered.</extracomment>
        <translation>%1 (introducida por usted)</translation>
    </message>
</context>
<context>
    <name>WatchNagiosSummary</name>
    <message>
        <source>not checked: no answer came</source>
        <translation>no comprobado: no llegó ninguna respuesta</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>aún no comprobado</translation>
    </message>
    <message>
        <source>the watch list is empty</source>
        <translation>la lista de seguimiento está vacía</translation>
    </message>
    <message>
        <source>%1 names: %2 critical, %3 warning, %4 unknown, %5 OK</source>
        <translation>%1 nombres: %2 críticos, %3 en advertencia, %4 desconocidos, %5 OK</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <extracomment>After the first three names of the monitoring summary; %1 how many more. Keep the leading &quot;; &quot;.</extracomment>
        <translation>; y %1 más</translation>
    </message>
</context>
<context>
    <name>WatchRecords</name>
    <message>
        <source>the name is no longer watched</source>
        <translation>el nombre ya no está en seguimiento</translation>
    </message>
    <message>
        <source>the name is not watched</source>
        <translation>el nombre no está en seguimiento</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>Watch List</source>
        <translation>Lista de seguimiento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Vence</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Última comprobación</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>Último cambio</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después</translation>
    </message>
    <message>
        <source>The watch list cannot be opened: %1</source>
        <extracomment>Status bar of the Watch List; %1 the database&apos;s error, in English.</extracomment>
        <translation>No se puede abrir la lista de seguimiento: %1</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Seguimiento</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>Watch a name</source>
        <translation>Seguir un nombre</translation>
    </message>
    <message>
        <source>Domain names, separated by spaces:</source>
        <translation>Nombres de dominio, separados por espacios:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>&amp;Check Now</source>
        <translation>&amp;Comprobar ahora</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>&amp;Exportar calendario...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <extracomment>Status bar of the Watch List after adding names; %1 the names, comma-separated.</extracomment>
        <translation>Siguiendo %1.</translation>
    </message>
    <message>
        <source>Already watched: %1.</source>
        <extracomment>Status bar of the Watch List; %1 names already on it, comma-separated.</extracomment>
        <translation>Ya en seguimiento: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The Expiry column of the Watch List; %1 the date, %2 how far away, e.g. &quot;in 3 months&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>vencido</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Comprobando...</translation>
    </message>
    <message>
        <source>%1: %2: %3 -&gt; %4</source>
        <extracomment>A change in the desktop notification of a check; %1 the domain, %2 the field (e.g. Registrar), %3 its value before, %4 its value now.</extracomment>
        <translation>%1: %2: %3 -&gt; %4</translation>
    </message>
    <message>
        <source>%1 expired on %2</source>
        <translation>%1 venció el %2</translation>
    </message>
    <message>
        <source>%1 expires on %2</source>
        <translation>%1 vence el %2</translation>
    </message>
    <message>
        <source>Checked; 1 name could not be checked.</source>
        <translation>Comprobado; 1 nombre no se pudo comprobar.</translation>
    </message>
    <message numerus="yes">
        <source>Checked; %n names could not be checked.</source>
        <translation>
            <numerusform>Comprobado; %n nombre no se pudo comprobar.</numerusform>
            <numerusform>Comprobado; %n nombres no se pudieron comprobar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked; nothing new.</source>
        <translation>Comprobado; nada nuevo.</translation>
    </message>
    <message>
        <source>The watch list is empty. Add a name with Add (%1), or with Watch on a lookup&apos;s facts.</source>
        <extracomment>Shown in the empty Watch List; %1 the Add shortcut, e.g. Ctrl+N.</extracomment>
        <translation>La lista de seguimiento está vacía. Añada un nombre con Añadir (%1), o con Seguir en los datos de una consulta.</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Exportar calendario</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>Status bar of the Watch List; %1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n renewal(s) exported.</source>
        <translation>
            <numerusform>%n renovación exportada.</numerusform>
            <numerusform>%n renovaciones exportadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter Expiry Date</source>
        <translation>Introducir fecha de vencimiento</translation>
    </message>
    <message>
        <source>The registry of %1 does not publish its expiry. The date you enter is shown as entered by you until the registry gives one.</source>
        <translation>El registro de %1 no publica su vencimiento. La fecha que introduzca se muestra como introducida por usted hasta que el registro indique una.</translation>
    </message>
    <message>
        <source>&amp;Expires:</source>
        <translation>&amp;Vence:</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>The report command failed: %1</source>
        <translation>Falló la orden de informe: %1</translation>
    </message>
    <message>
        <source>&amp;Open Last Answer</source>
        <translation>&amp;Abrir última respuesta</translation>
    </message>
    <message>
        <source>&amp;Enter Expiry Date...</source>
        <translation>&amp;Introducir fecha de vencimiento...</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you.</source>
        <translation>%1: vence el %2, fecha introducida por usted.</translation>
    </message>
    <message>
        <source>%1: the expiry entered by you is cleared.</source>
        <translation>%1: se borró el vencimiento introducido por usted.</translation>
    </message>
    <message>
        <source>%1 (%2), entered by you</source>
        <extracomment>The expiry column of a name whose registry withholds it; %1 the date, %2 how far off it is.</extracomment>
        <translation>%1 (%2), introducida por usted</translation>
    </message>
    <message numerus="yes">
        <source>Watch list: %n to report</source>
        <extracomment>Title of the desktop notification after a check; %n the number of names with news.</extracomment>
        <translation>
            <numerusform>Lista de seguimiento: %n con novedades</numerusform>
            <numerusform>Lista de seguimiento: %n con novedades</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchedName</name>
    <message>
        <source>%1 is no valid domain name: it has an empty label</source>
        <translation>%1 no es un nombre de dominio válido: tiene una etiqueta vacía</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: &quot;%2&quot; is not allowed in a domain name</source>
        <extracomment>%1 the name as typed, %2 the character that is not allowed.</extracomment>
        <translation>%1 no es un nombre de dominio válido: &quot;%2&quot; no está permitido en un nombre de dominio</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: a label starts or ends with a hyphen</source>
        <translation>%1 no es un nombre de dominio válido: una etiqueta empieza o termina con guion</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: %2 is no valid international label</source>
        <extracomment>%1 the name as typed, %2 the label (xn--...) that does not decode.</extracomment>
        <translation>%1 no es un nombre de dominio válido: %2 no es una etiqueta internacional válida</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>el nombre contiene caracteres de control</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>el nombre está vacío</translation>
    </message>
    <message>
        <source>%1 is no domain name</source>
        <translation>%1 no es un nombre de dominio</translation>
    </message>
    <message>
        <source>%1 is no valid domain name</source>
        <translation>%1 no es un nombre de dominio válido</translation>
    </message>
</context>
<context>
    <name>WhoisTransport</name>
    <message>
        <source>Query refused: it contains a line break or a NUL character and was not sent</source>
        <translation>Consulta rechazada: contiene un salto de línea o un carácter NUL y no se envió</translation>
    </message>
</context>
</TS>
