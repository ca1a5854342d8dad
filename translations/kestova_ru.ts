<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Server list of %1, RDAP bootstrap of %2</source>
        <extracomment>The dates of the routing data in use; %1 the server list&apos;s, %2 the RDAP bootstrap&apos;s.</extracomment>
        <translation>Список серверов от %1, RDAP bootstrap от %2</translation>
    </message>
    <message>
        <source>unknown date</source>
        <translation>дата неизвестна</translation>
    </message>
</context>
<context>
    <name>AboutDialogClass</name>
    <message>
        <source>About Kestova Pro</source>
        <translation>О программе Kestova Pro</translation>
    </message>
    <message>
        <source>Kestova Pro</source>
        <translation>Kestova Pro</translation>
    </message>
    <message>
        <source>Version 2.0 build 317</source>
        <translation>Версия 2.0, сборка 317</translation>
    </message>
    <message>
        <source>Copyright © BRONSK. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>© BRONSK. Свободная программа под лицензией GNU General Public License версии 3 или более поздней.</translation>
    </message>
</context>
<context>
    <name>AnswerExport</name>
    <message>
        <source>Web pages (*.html *.htm);;Text files (*.txt);;All Files (*)</source>
        <translation>Веб-страницы (*.html *.htm);;Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save WhoIs Result As</source>
        <translation>Сохранить результат WHOIS как</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All Files (*)</source>
        <translation>Текстовые файлы (*.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save raw WhoIs Result As</source>
        <translation>Сохранить исходный ответ WHOIS как</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All Files (*)</source>
        <translation>Веб-страницы (*.html *.htm);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Save Synopsis As</source>
        <translation>Сохранить сводку как</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>The file %1 could not be saved:
%2</source>
        <translation>Не удалось сохранить файл %1:
%2</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <extracomment>%1 a file path, %2 the largest size allowed, in MiB.</extracomment>
        <translation>%1 больше %2 МиБ.</translation>
    </message>
    <message>
        <source>kestova-whois: the run cannot be kept in the store; it cannot be resumed
</source>
        <translation>kestova-whois: запуск нельзя сохранить в хранилище; его нельзя будет продолжить
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n write(s) to the store failed; those results and answers were not kept
</source>
        <translation>
            <numerusform>kestova-whois: %n запись в хранилище не удалась; эти результаты и ответы не сохранены
</numerusform>
            <numerusform>kestova-whois: %n записи в хранилище не удались; эти результаты и ответы не сохранены
</numerusform>
            <numerusform>kestova-whois: %n записей в хранилище не удалось; эти результаты и ответы не сохранены
</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every row could be written to %1.</source>
        <translation>Не все строки удалось записать в %1.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One count of the summary after a batch, e.g. &quot;3 registered&quot;; %1 the count, %2 the status name, which stays English (it is a CSV value).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>kestova-whois: 1 query: %1
</source>
        <translation>kestova-whois: 1 запрос: %1
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n queries: %1
</source>
        <translation>
            <numerusform>kestova-whois: %n запрос: %1
</numerusform>
            <numerusform>kestova-whois: %n запроса: %1
</numerusform>
            <numerusform>kestova-whois: %n запросов: %1
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchEstimate</name>
    <message>
        <source>%1 s</source>
        <extracomment>The time a batch has left: %1 seconds; below, %1 minutes and %2 seconds, %1 hours and %2 minutes.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 ч %2 мин</translation>
    </message>
</context>
<context>
    <name>BatchInput</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>строка не является текстом UTF-8</translation>
    </message>
    <message>
        <source>the line is empty once its spaces are trimmed</source>
        <translation>строка пуста после удаления пробелов</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>строка длиннее %1 символов</translation>
    </message>
    <message>
        <source>the line holds control characters</source>
        <translation>строка содержит управляющие символы</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1/%2 items, %3/s, %4 left</source>
        <extracomment>Batch progress on standard error; %1 items done, %2 all items, %3 items a second, %4 the time left.</extracomment>
        <translation>%1/%2 запросов, %3/с, осталось %4</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>время неизвестно</translation>
    </message>
</context>
<context>
    <name>BatchRowFile</name>
    <message>
        <source>Cannot read %1 to go on with it: %2</source>
        <translation>Не удаётся прочитать %1, чтобы продолжить: %2</translation>
    </message>
    <message>
        <source>%1 is no CSV output of a batch; it is left as it is.</source>
        <translation>%1 не является CSV-выводом пакетной проверки; файл оставлен как есть.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is no row of a query of this input; the file is left as it is.</source>
        <extracomment>%1 a line number, %2 a file path.</extracomment>
        <translation>Строка %1 файла %2 не относится ни к одному запросу этого списка; файл оставлен как есть.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchTableModel</name>
    <message>
        <source>waiting</source>
        <translation>ожидает</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Истекает</translation>
    </message>
    <message>
        <source>Name Servers</source>
        <translation>DNS-серверы</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
</context>
<context>
    <name>BatchWindow</name>
    <message>
        <source>Batch Lookup</source>
        <translation>Пакетная проверка</translation>
    </message>
    <message>
        <source>Domains, addresses, AS numbers or handles, one a line. Lines starting with # are skipped.</source>
        <translation>Домены, адреса, номера AS или идентификаторы, по одному на строку. Строки, начинающиеся с #, пропускаются.</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Загрузить файл...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Экспорт в CSV...</translation>
    </message>
    <message>
        <source>Export JSON Lines...</source>
        <translation>Экспорт в JSON Lines...</translation>
    </message>
    <message>
        <source>Lookups at once</source>
        <translation>Сколько запросов выполняется одновременно</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> мс</translation>
    </message>
    <message>
        <source>The pause between two queries to one server</source>
        <translation>Пауза между двумя запросами к одному серверу</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>Одновременно:</translation>
    </message>
    <message>
        <source>Pause per server:</source>
        <translation>Пауза на сервер:</translation>
    </message>
    <message>
        <source>%v/%m</source>
        <translation>%v/%m</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Load File...</source>
        <translation>&amp;Загрузить файл...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Экспорт в &amp;CSV...</translation>
    </message>
    <message>
        <source>Export &amp;JSON Lines...</source>
        <translation>Экспорт в &amp;JSON Lines...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>З&amp;акрыть</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Выполнение</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Начать</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Остановить</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Продолжить</translation>
    </message>
    <message>
        <source>Start (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut, e.g. Ctrl+Return.</extracomment>
        <translation>Начать (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>Остановить (%1)</translation>
    </message>
    <message>
        <source>Resume (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>Продолжить (%1)</translation>
    </message>
    <message>
        <source>Load Queries</source>
        <translation>Загрузить запросы</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv *.list);;All files (*)</source>
        <translation>Текстовые файлы (*.txt *.csv *.list);;Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2</source>
        <extracomment>%1 a file path, %2 the reason (e.g. too large, or the system&apos;s error).</extracomment>
        <translation>Не удаётся загрузить %1: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>файл слишком большой</translation>
    </message>
    <message>
        <source>The run cannot be kept in the store: its results show here only.</source>
        <translation>Запуск нельзя сохранить в хранилище: его результаты видны только здесь.</translation>
    </message>
    <message numerus="yes">
        <source>%n write(s) to the store failed: those results are not kept.</source>
        <translation>
            <numerusform>%n запись в хранилище не удалась: эти результаты не сохранены.</numerusform>
            <numerusform>%n записи в хранилище не удались: эти результаты не сохранены.</numerusform>
            <numerusform>%n записей в хранилище не удалось: эти результаты не сохранены.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Progress of the Batch Lookup; %1 the time left, e.g. &quot;2 min 10 s&quot;.</extracomment>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>Export JSON Lines</source>
        <translation>Экспорт в JSON Lines</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON Lines files (*.jsonl)</source>
        <translation>Файлы JSON Lines (*.jsonl)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 a file path, %2 the reason.</extracomment>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>Progress note of the Batch Lookup; %n lookups not yet run.</extracomment>
        <translation>
            <numerusform>%n в ожидании</numerusform>
            <numerusform>%n в ожидании</numerusform>
            <numerusform>%n в ожидании</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockingHttpClient</name>
    <message>
        <source>Host %1 not found</source>
        <translation>Хост %1 не найден</translation>
    </message>
    <message>
        <source>Invalid request target</source>
        <translation>Недопустимая цель запроса</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Запрос отменён</translation>
    </message>
</context>
<context>
    <name>CalendarWriter</name>
    <message>
        <source>%1 expires</source>
        <extracomment>Title of a renewal in the exported calendar; %1 the domain name. Below, its description; %1 the registrar.</extracomment>
        <translation>Истекает срок регистрации %1</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <translation>Регистратор: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 expires in %n day(s)</source>
        <translation>
            <numerusform>Срок регистрации %1 истекает через %n день</numerusform>
            <numerusform>Срок регистрации %1 истекает через %n дня</numerusform>
            <numerusform>Срок регистрации %1 истекает через %n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialog</name>
    <message>
        <source>You are running version %1.%2 build %3.
No newer version of the software was found.</source>
        <translation>У вас версия %1.%2, сборка %3.
Более новой версии программы не найдено.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Click &quot;Upgrade&quot; if you want to download version %1 ?</source>
        <translation>Доступна новая версия Kestova.
Нажмите «Upgrade», если хотите загрузить версию %1.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>You are running version %1.%2 build %3.
The check for a newer version could not be made: %4.</source>
        <translation>У вас версия %1.%2, сборка %3.
Не удалось проверить наличие новой версии: %4.</translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialogClass</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Проверка обновлений</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>Проверка обновлений....</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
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
        <translation>Ищет QUERY в службах WHOIS: доменное имя, адрес IPv4, номер AS, идентификатор
реестра, адрес электронной почты или веб-адрес. Без --server нужный сервер
находится автоматически, как при выборе «Умный (автоматически)» в окне.

Код выхода: 0 — ответ показан, 1 — записей нет, запрос неоднозначен или имя
свободно либо зарезервировано, 2 — сбой сети, 3 — сервер пока отказывает
(ограничение частоты; повторите позже), 4 — ответ не удалось прочитать
(неверный ответ RDAP), 64 — ошибка вызова, 74 — не удалось записать вывод.
Пакетная проверка завершается с 0, если каждый запрос получил ответ или вердикт
о доступности, иначе с 1. Проверка списка отслеживания завершается с 0, если
сообщать нечего, с 1 при изменениях или близком окончании сроков, с 2, если
некоторые имена не проверены и больше сообщать нечего.</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none), exactly as the window does with a named server; an IPv6 address with a port goes in brackets, as in [2001:db8::1]:43.</source>
        <translation>Обращаться прямо к этому серверу (порт 43, если не указан), как окно делает с указанным сервером; адрес IPv6 с портом пишется в квадратных скобках, например [2001:db8::1]:43.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>Использовать этот файл списка серверов вместо пользовательского.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Network time-out for this run, %1 to %2 ms: it bounds each exchange with a server, from connecting to the last byte.</source>
        <extracomment>--help; %1 and %2 the smallest and largest time-out in milliseconds.</extracomment>
        <translation>Сетевой тайм-аут для этого запуска, от %1 до %2 мс: ограничивает каждый обмен с сервером, от подключения до последнего байта.</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Write the log lines as plain text to standard error.</source>
        <translation>Выводить строки журнала простым текстом в стандартный поток ошибок.</translation>
    </message>
    <message>
        <source>Print the answers exactly as received instead of the shown chunks.</source>
        <translation>Выводить ответы точно в том виде, в каком они получены, а не показанными частями.</translation>
    </message>
    <message>
        <source>Print the first server smart resolution would ask and the query it would send, the protocol order, and the dates of the server list and of the RDAP bootstrap in use, then exit without network traffic.</source>
        <translation>Вывести первый сервер, к которому обратилось бы умное определение, и запрос, который был бы отправлен, порядок протоколов, а также даты списка серверов и RDAP bootstrap, и выйти без обращения к сети.</translation>
    </message>
    <message>
        <source>Print one JSON object: query, chunks (server and lines), log (plain text), result, and the facts read from the answers.</source>
        <translation>Вывести один объект JSON: query, chunks (сервер и строки), log (простой текст), result и сведения, прочитанные из ответов.</translation>
    </message>
    <message>
        <source>Print only the facts read from the answers, as &quot;key: value&quot; lines: availability, registrar, dates, name servers and contacts of a domain; range, name and owner of a network; name and owner of an AS.</source>
        <translation>Вывести только сведения, прочитанные из ответов, строками «ключ: значение»: доступность, регистратор, даты, DNS-серверы и контакты домена; диапазон, имя и владелец сети; имя и владелец AS.</translation>
    </message>
    <message>
        <source>After the answers, print the synopsis of the query: each section&apos;s title on its own line, followed by its content as text.</source>
        <translation>После ответов вывести сводку по запросу: заголовок каждого раздела на отдельной строке, затем его содержимое текстом.</translation>
    </message>
    <message>
        <source>Ask the network even when the answer cache holds an answer young enough.</source>
        <translation>Обращаться к сети, даже если в кэше ответов есть достаточно свежий ответ.</translation>
    </message>
    <message>
        <source>Look up every query of FILE (&quot;-&quot; for standard input), one a line; blank lines and lines starting with # are skipped, a query given twice is asked once. Writes one row per query, in the order of the input.</source>
        <translation>Выполнить каждый запрос из FILE («-» — стандартный ввод), по одному на строку; пустые строки и строки, начинающиеся с #, пропускаются, повторный запрос выполняется один раз. Выводит по одной строке на запрос в порядке ввода.</translation>
    </message>
    <message>
        <source>Write the rows of a batch to FILE instead of standard output. When FILE holds rows of the same input already, they are kept and their queries are not asked again. A FIFO or a device is written in place, never replaced.</source>
        <translation>Записывать строки пакетной проверки в FILE вместо стандартного вывода. Если FILE уже содержит строки того же ввода, они сохраняются, и их запросы не выполняются повторно. FIFO или устройство записываются на месте и никогда не заменяются.</translation>
    </message>
    <message>
        <source>Work on the watch list: &quot;add NAME...&quot; and &quot;remove NAME...&quot; (the registered domain of each), &quot;list&quot; (each name with status, registrar, expiry and last check), &quot;check&quot; (asks the names not checked for 12 hours, all with --refresh, and prints each change as &quot;NAME: FIELD: OLD -&gt; NEW&quot; and each name expiring soon), &quot;calendar FILE&quot; (an iCalendar file of the expiry dates), &quot;metrics&quot; (Prometheus&apos;s text format of the expiry dates, for node_exporter&apos;s textfile collector; to --output FILE, written atomically), &quot;set-expiry NAME DATE&quot; (an expiry entered by you where the registry publishes none, YYYY-MM-DD or &quot;none&quot;; the registry&apos;s own date replaces it).</source>
        <translation>Работа со списком отслеживания: &quot;add NAME...&quot; и &quot;remove NAME...&quot; (зарегистрированный домен каждого имени), &quot;list&quot; (каждое имя со статусом, регистратором, сроком окончания и последней проверкой), &quot;check&quot; (проверяет имена, не проверявшиеся 12 часов, а с --refresh — все, и выводит каждое изменение как &quot;NAME: FIELD: OLD -&gt; NEW&quot; и каждое имя с близким сроком окончания), &quot;calendar FILE&quot; (файл iCalendar с датами окончания), &quot;metrics&quot; (даты окончания в текстовом формате Prometheus для textfile collector из node_exporter; в --output FILE, атомарно), &quot;set-expiry NAME DATE&quot; (срок окончания, введённый вами, если реестр его не публикует, YYYY-MM-DD или &quot;none&quot;; собственная дата реестра заменяет его).</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>Days before its expiry from which a watched name is reported, and the calendar&apos;s alarm (default 30).</source>
        <translation>За сколько дней до окончания срока регистрации сообщать об отслеживаемом имени, а также напоминание календаря (по умолчанию 30).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Rows of a batch as csv (the default) or jsonl; a watch-list check as text (the default), jsonl, or nagios (one monitoring plugin result for every name: the worst state wins, exit 0 to 3; CRITICAL within 7 days or --expiry-days if fewer); a search as text (the default), csv, jsonl or json.</source>
        <translation>Строки пакетной проверки в csv (по умолчанию) или jsonl; проверка списка отслеживания в text (по умолчанию), jsonl или nagios (один результат плагина мониторинга для всех имён: побеждает худшее состояние, код выхода от 0 до 3; CRITICAL в пределах 7 дней или --expiry-days, если меньше); поиск в text (по умолчанию), csv, jsonl или json.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Lookups of a batch or a watch-list check run at once (default 8).</source>
        <translation>Сколько запросов пакетной проверки или проверки списка отслеживания выполняется одновременно (по умолчанию 8).</translation>
    </message>
    <message>
        <source>Milliseconds between two queries of a batch or a watch-list check to one server host (default 1000); the server list may ask more for a server.</source>
        <translation>Миллисекунды между двумя запросами пакетной проверки или проверки списка отслеживания к одному серверу (по умолчанию 1000); список серверов может требовать для сервера больше.</translation>
    </message>
    <message>
        <source>Which protocol smart resolution asks first: auto (RDAP first for generic top-level domains and for addresses and AS numbers whose registry runs it, WHOIS first otherwise), whois (WHOIS first), or rdap (RDAP only). Either falls back to the other when it has nothing. The default is the preference, auto unless changed.</source>
        <translation>Какой протокол умное определение опрашивает первым: auto (RDAP первым для общих доменов верхнего уровня, а также для адресов и номеров AS, реестр которых его поддерживает, иначе WHOIS первым), whois (WHOIS первым) или rdap (только RDAP). Если у одного ничего нет, используется другой. По умолчанию — значение из настроек, auto, если его не меняли.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy: socks5://[USER@]HOST:PORT (host names are resolved by the proxy) or http://HOST:PORT (HTTP CONNECT); &quot;none&quot; for none. The default is the preference, else the ALL_PROXY environment variable. USER&apos;s password comes from KESTOVA_PROXY_PASSWORD, else the desktop&apos;s keyring, else the terminal.</source>
        <translation>Все подключения вести через этот прокси: socks5://[USER@]HOST:PORT (имена хостов разрешает прокси) или http://HOST:PORT (HTTP CONNECT); &quot;none&quot; — без прокси. По умолчанию — значение из настроек, иначе переменная окружения ALL_PROXY. Пароль USER берётся из KESTOVA_PROXY_PASSWORD, иначе из связки ключей рабочего стола, иначе запрашивается в терминале.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>With --watch check: run COMMAND once when the check has something to report, with {&quot;reports&quot;: [...]} (the objects of --format jsonl) on its standard input. COMMAND is split into words as a shell would, but no shell runs it; it is stopped after --on-report-timeout seconds (default 60). A failure is reported; the snapshots stay.</source>
        <translation>С --watch check: один раз запустить COMMAND, если проверке есть о чём сообщить, передав {&quot;reports&quot;: [...]} (объекты --format jsonl) на стандартный ввод. COMMAND разбивается на слова как в оболочке, но без запуска оболочки; через --on-report-timeout секунд (по умолчанию 60) она останавливается. О сбое сообщается; снимки сохраняются.</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>Seconds the --on-report command may run, 1 to 3600.</source>
        <translation>Сколько секунд может работать команда --on-report, от 1 до 3600.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Check when NAME expires as a monitoring plugin (exit 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), with options of its own: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; lists them.</source>
        <translation>Проверить срок окончания регистрации NAME как плагин мониторинга (код выхода 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), со своими параметрами: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; перечисляет их.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Вывести версию и выйти.</translation>
    </message>
    <message>
        <source>What to look up.</source>
        <translation>Что искать.</translation>
    </message>
    <message>
        <source>--tlds, --prefix, --suffix, --only-available and --no-dns go with --search.</source>
        <translation>--tlds, --prefix, --suffix, --only-available и --no-dns используются вместе с --search.</translation>
    </message>
    <message>
        <source>--batch takes its queries from a file, not from the command line.</source>
        <translation>--batch берёт запросы из файла, а не из командной строки.</translation>
    </message>
    <message>
        <source>The batch file name is empty.</source>
        <translation>Имя файла пакетной проверки пустое.</translation>
    </message>
    <message>
        <source>--batch and --watch cannot be combined.</source>
        <translation>--batch и --watch нельзя использовать вместе.</translation>
    </message>
    <message>
        <source>--output goes with --batch or --watch metrics.</source>
        <translation>--output используется вместе с --batch или --watch metrics.</translation>
    </message>
    <message>
        <source>The output file name is empty.</source>
        <translation>Имя выходного файла пустое.</translation>
    </message>
    <message>
        <source>--watch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--watch нельзя использовать вместе с --raw, --json, --facts, --synopsis или --explain.</translation>
    </message>
    <message>
        <source>The format of a watch list must be text or jsonl (or nagios for a check).</source>
        <translation>Формат списка отслеживания должен быть text или jsonl (или nagios для проверки).</translation>
    </message>
    <message>
        <source>--expiry-days must be a number of days from 0 to 3650.</source>
        <translation>--expiry-days должно быть числом дней от 0 до 3650.</translation>
    </message>
    <message>
        <source>--output, --format, --jobs and --interval go with --batch or --watch.</source>
        <translation>--output, --format, --jobs и --interval используются вместе с --batch или --watch.</translation>
    </message>
    <message>
        <source>--on-report goes with --watch check.</source>
        <translation>--on-report используется вместе с --watch check.</translation>
    </message>
    <message>
        <source>The --on-report command is empty.</source>
        <translation>Команда --on-report пустая.</translation>
    </message>
    <message>
        <source>--on-report-timeout must be a number of seconds from 1 to 3600.</source>
        <translation>--on-report-timeout должно быть числом секунд от 1 до 3600.</translation>
    </message>
    <message>
        <source>--expiry-days goes with --watch.</source>
        <translation>--expiry-days используется вместе с --watch.</translation>
    </message>
    <message>
        <source>--jobs must be a number from 1 to 64.</source>
        <translation>--jobs должно быть числом от 1 до 64.</translation>
    </message>
    <message>
        <source>--interval must be a number of milliseconds from 0 to 3600000.</source>
        <translation>--interval должно быть числом миллисекунд от 0 до 3600000.</translation>
    </message>
    <message>
        <source>--batch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--batch нельзя использовать вместе с --raw, --json, --facts, --synopsis или --explain.</translation>
    </message>
    <message>
        <source>The format must be csv or jsonl.</source>
        <translation>Формат должен быть csv или jsonl.</translation>
    </message>
    <message>
        <source>No query given.</source>
        <translation>Запрос не указан.</translation>
    </message>
    <message>
        <source>One query only; quote a query that holds spaces.</source>
        <translation>Только один запрос; запрос с пробелами заключите в кавычки.</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>Запрос пустой.</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>Имя файла списка серверов пустое.</translation>
    </message>
    <message>
        <source>The time-out must be a number of milliseconds from %1 to %2.</source>
        <translation>Тайм-аут должен быть числом миллисекунд от %1 до %2.</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol должно быть auto, whois или rdap.</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>Прокси не указан; укажите &quot;none&quot;, чтобы работать без прокси.</translation>
    </message>
    <message>
        <source>--facts cannot be combined with --raw or --json.</source>
        <translation>--facts нельзя использовать вместе с --raw или --json.</translation>
    </message>
    <message>
        <source>--explain cannot be combined with --raw, --json, --facts or --synopsis.</source>
        <translation>--explain нельзя использовать вместе с --raw, --json, --facts или --synopsis.</translation>
    </message>
    <message>
        <source>kestova-whois %1.%2 (build %3)</source>
        <extracomment>--version; %1.%2 the major and minor version, %3 the build number.</extracomment>
        <translation>kestova-whois %1.%2 (сборка %3)</translation>
    </message>
    <message>
        <source>--watch %1 takes one name or more.</source>
        <extracomment>%1 the --watch action as typed (add, remove), not translated.</extracomment>
        <translation>--watch %1 принимает одно имя или несколько.</translation>
    </message>
    <message>
        <source>--watch %1 takes no names.</source>
        <extracomment>%1 the --watch action as typed (list, check), not translated.</extracomment>
        <translation>--watch %1 не принимает имён.</translation>
    </message>
    <message>
        <source>--watch set-expiry takes a name and a date (YYYY-MM-DD, or &quot;none&quot;).</source>
        <translation>--watch set-expiry принимает имя и дату (YYYY-MM-DD или &quot;none&quot;).</translation>
    </message>
    <message>
        <source>--watch calendar takes one file name.</source>
        <translation>--watch calendar принимает одно имя файла.</translation>
    </message>
    <message>
        <source>--watch must be add, remove, list, check, calendar, metrics or set-expiry.</source>
        <translation>--watch должно быть add, remove, list, check, calendar, metrics или set-expiry.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>kestova-whois: cannot write to standard output: %1
</source>
        <translation>kestova-whois: не удаётся записать в стандартный вывод: %1
</translation>
    </message>
</context>
<context>
    <name>DataAgeNote</name>
    <message>
        <source>The RDAP bootstrap in use dates from %1, more than six months ago. &lt;a href=&quot;update&quot;&gt;Update now&lt;/a&gt;</source>
        <extracomment>In the status bar; %1 is a date. The link starts an update of the server list and the RDAP bootstrap.</extracomment>
        <translation>Используемый RDAP bootstrap датирован %1, это больше полугода назад. &lt;a href=&quot;update&quot;&gt;Обновить сейчас&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DataAgeNotice</name>
    <message>
        <source>the RDAP bootstrap in use was published on %1, more than six months ago, so queries may go to registries&apos; old services; Kestova Pro refreshes it from IANA at each start of its window</source>
        <translation>используемый RDAP bootstrap опубликован %1, больше полугода назад, поэтому запросы могут уходить на старые службы реестров; Kestova Pro обновляет его с IANA при каждом открытии окна</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialog</name>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>Поиск записей DNS MX...</translation>
    </message>
    <message>
        <source>Performing DNS A records lookup...</source>
        <translation>Поиск записей DNS A...</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialogClass</name>
    <message>
        <source>DNS query</source>
        <translation>Запрос DNS</translation>
    </message>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>Поиск MX-записей в DNS...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>ExpiryCheckCommand</name>
    <message>
        <source>no verdict within %1 s</source>
        <translation>нет вердикта за %1 с</translation>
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
        <translation>Проверяет срок NAME как плагин мониторинга (Nagios, Icinga, Centreon, ...):
строка с состоянием и днями до окончания срока в данных производительности,
затем регистратор, статус и DNS-серверы. Код выхода: 0 OK, 1 WARNING,
2 CRITICAL (срок истекает в пределах критических дней или истёк, имя свободно,
зарезервировано или удаляется), 3 UNKNOWN (сбой поиска, сервер пока отказывает,
срока нет ни от реестра, ни из --watch set-expiry, тайм-аут, ошибка вызова).</translation>
    </message>
    <message>
        <source>The domain name to check.</source>
        <translation>Доменное имя для проверки.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>WARNING when the name expires within DAYS days (default 30).</source>
        <translation>WARNING, если срок регистрации истекает в пределах DAYS дней (по умолчанию 30).</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>DAYS</translation>
    </message>
    <message>
        <source>CRITICAL when the name expires within DAYS days (default 7).</source>
        <translation>CRITICAL, если срок регистрации истекает в пределах DAYS дней (по умолчанию 7).</translation>
    </message>
    <message>
        <source>UNKNOWN when the check has not ended after SECONDS seconds, 1 to 3600 (default 10).</source>
        <translation>UNKNOWN, если проверка не завершилась за SECONDS секунд, от 1 до 3600 (по умолчанию 10).</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Use an answer of the answer cache up to HOURS hours old, 0 to 8760 (default 12; 0 always asks the network).</source>
        <translation>Использовать ответ из кэша ответов возрастом до HOURS часов, от 0 до 8760 (по умолчанию 12; 0 — всегда обращаться к сети).</translation>
    </message>
    <message>
        <source>HOURS</source>
        <translation>HOURS</translation>
    </message>
    <message>
        <source>Time-out of each exchange with a server, %1 to %2 ms (default: the stored time-out, within -t).</source>
        <translation>Тайм-аут каждого обмена с сервером, от %1 до %2 мс (по умолчанию — сохранённый тайм-аут, в пределах -t).</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>Использовать этот файл списка серверов вместо пользовательского.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none).</source>
        <translation>Обращаться прямо к этому серверу (порт 43, если не указан).</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Which protocol to ask first: auto, whois or rdap.</source>
        <translation>Какой протокол опрашивать первым: auto, whois или rdap.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy, or &quot;none&quot;.</source>
        <translation>Все подключения вести через этот прокси или &quot;none&quot;.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Write the log lines to standard error.</source>
        <translation>Выводить строки журнала в стандартный поток ошибок.</translation>
    </message>
    <message>
        <source>--check-expiry takes one name, given after it.</source>
        <translation>--check-expiry принимает одно имя, указанное после него.</translation>
    </message>
    <message>
        <source>The name to check is empty.</source>
        <translation>Имя для проверки пустое.</translation>
    </message>
    <message>
        <source>-w must be a number of days from 0 to 3650.</source>
        <translation>-w должно быть числом дней от 0 до 3650.</translation>
    </message>
    <message>
        <source>-c must be a number of days from 0 to 3650.</source>
        <translation>-c должно быть числом дней от 0 до 3650.</translation>
    </message>
    <message>
        <source>-t must be a number of seconds from 1 to 3600.</source>
        <translation>-t должно быть числом секунд от 1 до 3600.</translation>
    </message>
    <message>
        <source>--max-age must be a number of hours from 0 to 8760.</source>
        <translation>--max-age должно быть числом часов от 0 до 8760.</translation>
    </message>
    <message>
        <source>--exchange-timeout must be a number of milliseconds from %1 to %2.</source>
        <translation>--exchange-timeout должно быть числом миллисекунд от %1 до %2.</translation>
    </message>
    <message>
        <source>-c (%1 days) must not exceed -w (%2 days).</source>
        <translation>-c (%1 дн.) не должно превышать -w (%2 дн.).</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>Имя файла списка серверов пустое.</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol должно быть auto, whois или rdap.</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>Прокси не указан; укажите &quot;none&quot;, чтобы работать без прокси.</translation>
    </message>
</context>
<context>
    <name>ExpiryDistance</name>
    <message>
        <source>1 year</source>
        <extracomment>How far off a date is, shown in brackets after it, e.g. &quot;13.08.2029 (2 years)&quot;.</extracomment>
        <translation>1 год</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 месяц</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 день</translation>
    </message>
    <message>
        <source>expires today</source>
        <translation>истекает сегодня</translation>
    </message>
    <message>
        <source>in %1</source>
        <extracomment>How far away an expiry is; %1 a span such as &quot;3 months&quot; or &quot;1 year&quot;.</extracomment>
        <translation>через %1</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <extracomment>How long ago a name expired; %1 a span such as &quot;3 days&quot;.</extracomment>
        <translation>истёк %1 назад</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n год</numerusform>
            <numerusform>%n года</numerusform>
            <numerusform>%n лет</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n месяц</numerusform>
            <numerusform>%n месяца</numerusform>
            <numerusform>%n месяцев</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExpiryVerdict</name>
    <message>
        <source>1 day</source>
        <extracomment>How far off an expiry is, in the monitoring plugin&apos;s status line.</extracomment>
        <translation>1 день</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry says it is available</source>
        <extracomment>Monitoring summary; %1 a domain name.</extracomment>
        <translation>Домен %1 не зарегистрирован: реестр сообщает, что он свободен</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry reserves or blocks it</source>
        <translation>Домен %1 не зарегистрирован: реестр резервирует или блокирует его</translation>
    </message>
    <message>
        <source>%1 was not checked: a server refused to answer for now (%2)</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 the server&apos;s reason.</extracomment>
        <translation>Домен %1 не проверен: сервер пока отказывается отвечать (%2)</translation>
    </message>
    <message>
        <source>%1 was not checked: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the lookup failed.</extracomment>
        <translation>Домен %1 не проверен: %2</translation>
    </message>
    <message>
        <source>%1 cannot be looked up: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the query is refused.</extracomment>
        <translation>Домен %1 не удаётся найти: %2</translation>
    </message>
    <message>
        <source>%1 was not checked: the lookup ran out of time</source>
        <translation>Домен %1 не проверен: время поиска истекло</translation>
    </message>
    <message>
        <source>%1 is special-use, without a registration</source>
        <translation>Домен %1 специального назначения, без регистрации</translation>
    </message>
    <message>
        <source>%1 was not checked: no server answers for its zone</source>
        <translation>Домен %1 не проверен: ни один сервер не отвечает за его зону</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <extracomment>Lines of the monitoring plugin&apos;s long output: the registrar, the statuses as the registry names them, the name servers.</extracomment>
        <translation>Регистратор: %1</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>неизвестен</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Статус: %1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>не указан</translation>
    </message>
    <message>
        <source>Name servers: %1</source>
        <translation>DNS-серверы: %1</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>не указаны</translation>
    </message>
    <message>
        <source>, registrar %1</source>
        <extracomment>Appended to a monitoring summary; %1 the registrar&apos;s name.</extracomment>
        <translation>, регистратор %1</translation>
    </message>
    <message>
        <source>%1 is being deleted by its registry (%2)%3</source>
        <extracomment>Monitoring summary; %1 a domain, %2 its EPP statuses, %3 &quot;, registrar NAME&quot; or nothing.</extracomment>
        <translation>Домен %1 удаляется реестром (%2)%3</translation>
    </message>
    <message>
        <source>%1: the registry withholds the expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1: реестр скрывает дату окончания, и она не введена через --watch set-expiry</translation>
    </message>
    <message>
        <source>%1: the answer gives no expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1: в ответе нет даты окончания, и она не введена через --watch set-expiry</translation>
    </message>
    <message>
        <source>, entered by you</source>
        <translation>, введено вами</translation>
    </message>
    <message>
        <source>%1 expired %2 (%3 ago%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;3 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>Срок %1 истёк %2 (%3 назад%4)</translation>
    </message>
    <message>
        <source>%1 expires %2 (%3%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;30 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>Срок %1 истекает %2 (%3%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why there is no verdict.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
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
        <translation>kestova-whois: ни один сервер не отвечает для %1
</translation>
    </message>
</context>
<context>
    <name>FactsCard</name>
    <message>
        <source>Show or hide the facts</source>
        <translation>Показать или скрыть сведения</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Отслеживать</translation>
    </message>
    <message>
        <source>Add this domain to the watch list</source>
        <translation>Добавить этот домен в список отслеживания</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Обновлён</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Истекает</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>DNS-серверы</translation>
    </message>
    <message>
        <source>Abuse contact</source>
        <translation>Контакт для жалоб</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>Tool tip of the copy button beside a fact; %1 the fact&apos;s title, e.g. Registrar.</extracomment>
        <translation>Копировать: %1</translation>
    </message>
    <message>
        <source>withheld</source>
        <translation>скрыто</translation>
    </message>
    <message>
        <source>%1 is available: no one has registered this name.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>Домен %1 свободен: никто не зарегистрировал это имя.</translation>
    </message>
    <message>
        <source>%1 is reserved: the registry keeps it, blocks it or sells it apart.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>Домен %1 зарезервирован: реестр оставляет его за собой, блокирует или продаёт отдельно.</translation>
    </message>
    <message>
        <source>This registration expired on %1.</source>
        <extracomment>Notice on the facts card; %1 the expiry date in the locale&apos;s short format.</extracomment>
        <translation>Срок этой регистрации истёк %1.</translation>
    </message>
    <message>
        <source>This registration expires today.</source>
        <translation>Срок этой регистрации истекает сегодня.</translation>
    </message>
    <message>
        <source>This registration expires tomorrow.</source>
        <translation>Срок этой регистрации истекает завтра.</translation>
    </message>
    <message numerus="yes">
        <source>This registration expires in %n days.</source>
        <translation>
            <numerusform>Срок этой регистрации истекает через %n день.</numerusform>
            <numerusform>Срок этой регистрации истекает через %n дня.</numerusform>
            <numerusform>Срок этой регистрации истекает через %n дней.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer came unencrypted, over plain HTTP.</source>
        <translation>Ответ пришёл без шифрования, по обычному HTTP.</translation>
    </message>
</context>
<context>
    <name>InputValidator</name>
    <message>
        <source>The query holds the control character U+%1; a query is one line of printable text.</source>
        <translation>Запрос содержит управляющий символ U+%1; запрос — это одна строка печатаемого текста.</translation>
    </message>
    <message>
        <source>%1 is not an IPv4 address: %2 is above 255.</source>
        <extracomment>%1 the query as typed, %2 the part of it above 255.</extracomment>
        <translation>%1 не является адресом IPv4: %2 больше 255.</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 32 bits of an IPv4 address.</source>
        <translation>Длина префикса /%1 превышает 32 бита адреса IPv4.</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 128 bits of an IPv6 address.</source>
        <translation>Длина префикса /%1 превышает 128 бит адреса IPv6.</translation>
    </message>
    <message>
        <source>%1 is beyond the largest AS number, 4294967295.</source>
        <translation>%1 больше наибольшего номера AS, 4294967295.</translation>
    </message>
    <message>
        <source>%1 is not an AS number: each half of the dotted form is at most 65535.</source>
        <translation>%1 не является номером AS: каждая половина записи через точку не больше 65535.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; is %2 octets long; a domain label has at most 63.</source>
        <translation>Метка «%1» длиной %2 октетов; метка домена не длиннее 63.</translation>
    </message>
    <message>
        <source>The name is %1 octets long; a domain name has at most 253.</source>
        <translation>Имя длиной %1 октетов; доменное имя не длиннее 253.</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>Запрос пустой.</translation>
    </message>
</context>
<context>
    <name>KeyringSecretStore</name>
    <message>
        <source>the keyring did not answer</source>
        <translation>связка ключей не ответила</translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>System default</source>
        <extracomment>The first choice of the Language chooser in Preferences &gt; Appearance: the language the desktop is set to.</extracomment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language changes at the next start of Kestova Pro.</source>
        <translation>Язык сменится при следующем запуске Kestova Pro.</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Label of the chooser of the window&apos;s language in Preferences &gt; Appearance.</extracomment>
        <translation>&amp;Язык:</translation>
    </message>
</context>
<context>
    <name>LogEventText</name>
    <message>
        <source>Query %1 was changed to %2</source>
        <translation>Запрос %1 изменён на %2</translation>
    </message>
    <message>
        <source>Starting whois request: host=%1, port=%2, query=%3</source>
        <translation>Начало запроса WHOIS: хост=%1, порт=%2, запрос=%3</translation>
    </message>
    <message>
        <source>Request completed succesfully</source>
        <translation>Запрос успешно выполнен</translation>
    </message>
    <message>
        <source>Starting smart whois request: query=%1</source>
        <translation>Начало умного запроса WHOIS: запрос=%1</translation>
    </message>
    <message>
        <source>Starting %1 request: host=%2, port=%3, query=%4</source>
        <translation>Начало запроса %1: хост=%2, порт=%3, запрос=%4</translation>
    </message>
    <message>
        <source>Socket error: %1</source>
        <translation>Ошибка сокета: %1</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 lines were kept</source>
        <translation>Ответ обрезан: сохранены только первые %1 строк</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 bytes were kept</source>
        <translation>Ответ обрезан: сохранены только первые %1 байт</translation>
    </message>
    <message>
        <source>Answer cut: the server had not finished it within the time-out of %1 seconds</source>
        <translation>Ответ обрезан: сервер не завершил его за тайм-аут в %1 с</translation>
    </message>
    <message>
        <source>The gateway redirected to %1; redirects are not followed, so the gateway&apos;s own page is shown</source>
        <translation>Шлюз перенаправил на %1; перенаправления не выполняются, поэтому показана собственная страница шлюза</translation>
    </message>
    <message>
        <source>Sorry, CIDR part will be removed from query</source>
        <translation>Часть CIDR будет удалена из запроса</translation>
    </message>
    <message>
        <source>Removing ASN prefix, will re-add as necessary</source>
        <translation>Префикс ASN удаляется и при необходимости будет добавлен снова</translation>
    </message>
    <message>
        <source>International domain name %1 will be asked as %2</source>
        <translation>Международное доменное имя %1 будет запрошено как %2</translation>
    </message>
    <message>
        <source>International domain name %1 has no ASCII form; it is asked as typed</source>
        <translation>У международного доменного имени %1 нет формы ASCII; оно запрашивается как введено</translation>
    </message>
    <message>
        <source>Asking for %1, the registered domain of %2</source>
        <translation>Запрашивается %1, зарегистрированный домен для %2</translation>
    </message>
    <message>
        <source>Unable to determine how to handle request</source>
        <translation>Не удаётся определить, как обработать запрос</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>Записей не найдено.</translation>
    </message>
    <message>
        <source>%1 does not serve this query (&quot;%2&quot;); that is no answer</source>
        <translation>%1 не обслуживает этот запрос («%2»); это не ответ</translation>
    </message>
    <message>
        <source>Trying to remove left part of domain name</source>
        <translation>Попытка удалить левую часть доменного имени</translation>
    </message>
    <message>
        <source>RDAP not asked: no registry holds %1</source>
        <translation>RDAP не опрашивается: ни один реестр не отвечает за %1</translation>
    </message>
    <message>
        <source>Asking RDAP for %1</source>
        <translation>Запрос RDAP для %1</translation>
    </message>
    <message>
        <source>Protocol for %1: %2</source>
        <translation>Протокол для %1: %2</translation>
    </message>
    <message>
        <source>%1 had nothing for this query; asking %2</source>
        <translation>У %1 ничего нет по этому запросу; запрашивается %2</translation>
    </message>
    <message>
        <source>%1 failed: %2; asking %3</source>
        <translation>Сбой %1: %2; запрашивается %3</translation>
    </message>
    <message>
        <source>Querying fallback server %1</source>
        <translation>Запрос к резервному серверу %1</translation>
    </message>
    <message>
        <source>Ambiguous query: %1</source>
        <translation>Неоднозначный запрос: %1</translation>
    </message>
    <message>
        <source>Trash pattern %1 is too costly on this answer; what it would remove is kept</source>
        <translation>Шаблон очистки %1 слишком затратен для этого ответа; то, что он удалил бы, сохранено</translation>
    </message>
    <message>
        <source>Trash removal stopped after %1 seconds; the rest of the answer is kept as it came</source>
        <translation>Очистка остановлена через %1 с; остаток ответа сохранён как пришёл</translation>
    </message>
    <message>
        <source>The trash patterns of %1 would remove every record line of this answer; it is shown unfiltered</source>
        <translation>Шаблоны очистки %1 удалили бы все строки записей этого ответа; он показан без фильтрации</translation>
    </message>
    <message>
        <source>Referral pattern %1 is too costly on this answer and was not used for the rest of it</source>
        <translation>Шаблон ссылки %1 слишком затратен для этого ответа и не применялся к его остатку</translation>
    </message>
    <message>
        <source>Referral search stopped after %1 seconds: the referral patterns are too slow on this answer</source>
        <translation>Поиск ссылок остановлен через %1 с: шаблоны ссылок слишком медленны для этого ответа</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: that server was already asked</source>
        <translation>Ссылка на %1 не использована: этот сервер уже опрашивался</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: a request follows at most %n referrals</source>
        <translation>Ссылка на %1 не использована: запрос проходит не более %n ссылок</translation>
    </message>
    <message>
        <source>Referral found: %1</source>
        <translation>Найдена ссылка: %1</translation>
    </message>
    <message>
        <source>Disambiguation request for %1 not made: requests nest at most %n deep</source>
        <translation>Уточняющий запрос для %1 не выполнен: вложенность запросов не больше %n</translation>
    </message>
    <message>
        <source>Disambiguation request...</source>
        <translation>Уточняющий запрос...</translation>
    </message>
    <message>
        <source>RDAP bootstrap names %1 for %2</source>
        <translation>RDAP bootstrap указывает %1 для %2</translation>
    </message>
    <message>
        <source>No RDAP service known for %1; asking the redirect service %2</source>
        <translation>Служба RDAP для %1 неизвестна; запрашивается служба перенаправления %2</translation>
    </message>
    <message>
        <source>No RDAP service known for %1</source>
        <translation>Служба RDAP для %1 неизвестна</translation>
    </message>
    <message>
        <source>RDAP redirect to %1</source>
        <translation>Перенаправление RDAP на %1</translation>
    </message>
    <message>
        <source>RDAP answer of %1 cut at its size limit and not shown</source>
        <translation>Ответ RDAP от %1 обрезан по пределу размера и не показан</translation>
    </message>
    <message>
        <source>RDAP service answered with HTTP status %1</source>
        <translation>Служба RDAP ответила кодом HTTP %1</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 and asks to come back in %3 s; waiting, then asking again</source>
        <translation>%1 ответил HTTP %2 и просит обратиться через %3 с; ожидание, затем повторный запрос</translation>
    </message>
    <message>
        <source>%1 refuses to answer for now (HTTP %2, a rate limit)</source>
        <translation>%1 пока отказывается отвечать (HTTP %2, ограничение частоты)</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Registrar link %1 not followed: %2</source>
        <translation>Ссылка на регистратора %1 не использована: %2</translation>
    </message>
    <message>
        <source>Registrar RDAP record: %1</source>
        <translation>Запись RDAP регистратора: %1</translation>
    </message>
    <message>
        <source>Registrar RDAP record not read: %1</source>
        <translation>Запись RDAP регистратора не прочитана: %1</translation>
    </message>
    <message>
        <source>Query refused, nothing was sent: %1</source>
        <translation>Запрос отклонён, ничего не отправлено: %1</translation>
    </message>
    <message>
        <source>Answered without a server: %1</source>
        <translation>Ответ без обращения к серверу: %1</translation>
    </message>
    <message>
        <source>AS number %1 will be asked as AS%2</source>
        <translation>Номер AS %1 будет запрошен как AS%2</translation>
    </message>
    <message>
        <source>Request stopped</source>
        <translation>Запрос остановлен</translation>
    </message>
    <message>
        <source>Answer to %1 taken from the cache: fetched %2 ago, at %3; nothing was sent</source>
        <translation>Ответ для %1 взят из кэша: получен %2 назад, в %3; ничего не отправлено</translation>
    </message>
    <message>
        <source>No stored answer to %1; nothing was sent</source>
        <translation>Нет сохранённого ответа для %1; ничего не отправлено</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: %2</source>
        <translation>Ссылка на %1 не использована: %2</translation>
    </message>
    <message>
        <source>Redirect refused: from %1 to %2: %3</source>
        <translation>Перенаправление отклонено: с %1 на %2: %3</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2: the service is unavailable for now</source>
        <translation>%1 ответил HTTP %2: служба пока недоступна</translation>
    </message>
    <message>
        <source>%1 cannot be reached over HTTPS (%2); asking it over plain HTTP: the answer comes unencrypted</source>
        <translation>%1 недоступен по HTTPS (%2); запрос по обычному HTTP: ответ придёт без шифрования</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A span of time in the log, e.g. how long a server asked to be left alone.</extracomment>
        <translation>1 секунду</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 минуту</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n секунду</numerusform>
            <numerusform>%n секунды</numerusform>
            <numerusform>%n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n минуту</numerusform>
            <numerusform>%n минуты</numerusform>
            <numerusform>%n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n час</numerusform>
            <numerusform>%n часа</numerusform>
            <numerusform>%n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LookupForm</name>
    <message>
        <source>The synopsis asks the network, so it is not made for an answer reopened from the history.</source>
        <translation>Сводка требует обращения к сети, поэтому для ответа, открытого из истории, она не составляется.</translation>
    </message>
    <message>
        <source>─── %1 ───</source>
        <extracomment>Line between two servers&apos; answers in the Raw view; %1 the server&apos;s host name.</extracomment>
        <translation>─── %1 ───</translation>
    </message>
    <message>
        <source>Answer cut</source>
        <translation>Ответ обрезан</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Сводка будет составлена при выполнении трассировки.</translation>
    </message>
</context>
<context>
    <name>LookupFormClass</name>
    <message>
        <source>Smart (Automatic)</source>
        <translation>Умный (автоматически)</translation>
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
        <translation>Домен, IP-адрес, номер AS, идентификатор (handle), адрес эл. почты или веб-адрес</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Запрос</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>The server to ask, or Smart (Automatic) to find it</source>
        <translation>Сервер для запроса или «Автоматически», чтобы найти его</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>WhoIs</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответ</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Исходный текст</translation>
    </message>
    <message>
        <source>Raw answer</source>
        <translation>Исходный текст ответа</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
</context>
<context>
    <name>LookupJudge</name>
    <message>
        <source>HTTP status %1</source>
        <extracomment>Why an RDAP lookup failed; %1 the HTTP status code, a number.</extracomment>
        <translation>Код HTTP %1</translation>
    </message>
    <message>
        <source>Stopped before it was done</source>
        <translation>Остановлено до завершения</translation>
    </message>
    <message>
        <source>%1 answered that the service is unavailable for now</source>
        <translation>%1 ответил, что служба пока недоступна</translation>
    </message>
    <message>
        <source>%1 refused to answer for now (a rate limit or quota)</source>
        <translation>%1 пока отказался отвечать (ограничение частоты или квота)</translation>
    </message>
    <message>
        <source>No server answers for this query</source>
        <translation>Ни один сервер не отвечает на этот запрос</translation>
    </message>
    <message>
        <source>No records found</source>
        <translation>Записей не найдено</translation>
    </message>
    <message>
        <source>The answer was cut before its end: the time-out or a size limit ended it</source>
        <translation>Ответ обрезан до конца: его прервал тайм-аут или предел размера</translation>
    </message>
</context>
<context>
    <name>LookupPreferences</name>
    <message>
        <source>Automatic: RDAP first where registries must run it</source>
        <translation>Автоматически: RDAP первым, где реестры обязаны его поддерживать</translation>
    </message>
    <message>
        <source>WHOIS first, then RDAP</source>
        <translation>Сначала WHOIS, затем RDAP</translation>
    </message>
    <message>
        <source>RDAP only</source>
        <translation>Только RDAP</translation>
    </message>
    <message>
        <source>Automatic asks RDAP first for generic top-level domains and for addresses and AS numbers, WHOIS first for country codes; either turns to the other when it has nothing.</source>
        <translation>В автоматическом режиме RDAP опрашивается первым для общих доменов верхнего уровня, а также для адресов и номеров AS, WHOIS — первым для национальных доменов; если у одного ничего нет, используется другой.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Без прокси</translation>
    </message>
    <message>
        <source>SOCKS5 (host names resolved by the proxy)</source>
        <translation>SOCKS5 (имена хостов разрешает прокси)</translation>
    </message>
    <message>
        <source>HTTP CONNECT</source>
        <translation>HTTP CONNECT</translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation>&amp;Протокол:</translation>
    </message>
    <message>
        <source>P&amp;roxy:</source>
        <translation>П&amp;рокси:</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Хост:</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>П&amp;орт:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Имя пользователя:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>П&amp;ароль:</translation>
    </message>
    <message>
        <source>A proxy needs the name or address of its host.</source>
        <translation>Для прокси нужно имя или адрес его хоста.</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Пароль прокси</translation>
    </message>
</context>
<context>
    <name>LookupReport</name>
    <message>
        <source>[the answer was cut before its end: the time-out or a size limit ended it]</source>
        <translation>[ответ обрезан до конца: его прервал тайм-аут или предел размера]</translation>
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
        <translation>kestova-whois: %1; повторите попытку позже
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: no server answers for this query; name one with -s
</source>
        <extracomment>Standard error; %1 the query as typed. -s is the option, not translated.</extracomment>
        <translation>kestova-whois: %1: ни один сервер не отвечает на этот запрос; укажите сервер с -s
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: available: the registry holds no such name
</source>
        <translation>kestova-whois: %1: свободно: в реестре нет такого имени
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: reserved: the registry withholds the name
</source>
        <translation>kestova-whois: %1: зарезервировано: реестр удерживает имя
</translation>
    </message>
</context>
<context>
    <name>LookupVerdictText</name>
    <message>
        <source>Answered</source>
        <extracomment>The status bar after a lookup; %1 the host name of the server that answered.</extracomment>
        <translation>Получен ответ</translation>
    </message>
    <message>
        <source>Answered by %1</source>
        <translation>Ответ от %1</translation>
    </message>
    <message>
        <source>No match: %1</source>
        <extracomment>The status bar after a lookup; %1 the registry&apos;s words or &quot;the registry holds no such name&quot;.</extracomment>
        <translation>Нет совпадений: %1</translation>
    </message>
    <message>
        <source>the registry holds no such name</source>
        <translation>в реестре нет такого имени</translation>
    </message>
    <message>
        <source>Reserved: the registry withholds the name</source>
        <translation>Зарезервировано: реестр удерживает имя</translation>
    </message>
    <message>
        <source>Answered locally: special-use space, nobody was asked</source>
        <translation>Ответ получен локально: адрес специального назначения, никто не опрашивался</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The status bar after a lookup; %1 why it failed, e.g. &quot;whois.example: host not found&quot;.</extracomment>
        <translation>Сбой: %1</translation>
    </message>
    <message>
        <source>No service: no server answers for this query</source>
        <translation>Нет службы: ни один сервер не отвечает на этот запрос</translation>
    </message>
    <message>
        <source>Refused for now: %1</source>
        <extracomment>The status bar after a lookup; %1 the server&apos;s words or the reason it refused (a rate limit).</extracomment>
        <translation>Пока отказано: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <extracomment>The status bar; %1 why the query was not sent (e.g. it is no valid name).</extracomment>
        <translation>Не отправлено: %1</translation>
    </message>
    <message>
        <source>%1 (a stored answer)</source>
        <extracomment>The status bar when the answer came from the store; %1 one of the lines above.</extracomment>
        <translation>%1 (сохранённый ответ)</translation>
    </message>
    <message>
        <source>The answer above was cut before its end: the time-out or a size limit ended it.</source>
        <translation>Ответ выше обрезан до конца: его прервал тайм-аут или предел размера.</translation>
    </message>
    <message>
        <source>No match: %1.</source>
        <translation>Нет совпадений: %1.</translation>
    </message>
    <message>
        <source>the registry holds no such name or object</source>
        <translation>в реестре нет такого имени или объекта</translation>
    </message>
    <message>
        <source>The registry withholds this name: it is reserved, blocked or premium.</source>
        <translation>Реестр удерживает это имя: оно зарезервировано, заблокировано или премиальное.</translation>
    </message>
    <message>
        <source>No answer came.</source>
        <translation>Ответ не пришёл.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check the network connection, the proxy settings, and whether the server is up, then try again.</source>
        <translation>Проверьте подключение к сети, настройки прокси и работу сервера, затем повторите попытку.</translation>
    </message>
    <message>
        <source>No server answers for this query: the server list names none for it.</source>
        <translation>Ни один сервер не отвечает на этот запрос: в списке серверов для него ничего нет.</translation>
    </message>
    <message>
        <source>Choose a server in the Server box, or set a fallback server in the preferences.</source>
        <translation>Выберите сервер в поле «Сервер» или задайте резервный сервер в настройках.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <translation>Нет ответа: %1.</translation>
    </message>
    <message>
        <source>The server limits how often it may be asked. Try again in a few minutes.</source>
        <translation>Сервер ограничивает частоту запросов. Повторите попытку через несколько минут.</translation>
    </message>
    <message>
        <source>The lookup was stopped before an answer came.</source>
        <translation>Поиск остановлен до получения ответа.</translation>
    </message>
    <message>
        <source>The query was not sent: %1</source>
        <translation>Запрос не отправлен: %1</translation>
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
        <translation>Последние &amp;запросы</translation>
    </message>
    <message>
        <source>&amp;Watch List</source>
        <translation>Список &amp;отслеживания</translation>
    </message>
    <message>
        <source>Follow domain names: changes, expiries, a calendar of renewals</source>
        <translation>Следить за доменными именами: изменения, окончание сроков, календарь продлений</translation>
    </message>
    <message>
        <source>&amp;Name Search</source>
        <translation>&amp;Поиск имён</translation>
    </message>
    <message>
        <source>Under which endings is a name still free?</source>
        <translation>В каких зонах имя ещё свободно?</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>Скрыть подписи панели инструментов</translation>
    </message>
    <message>
        <source>Show Toolbar Text</source>
        <translation>Показать подписи панели инструментов</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Do you want to download version %1 ?</source>
        <extracomment>Asked when a newer version is out; %1 its version number, e.g. 2.1.5.</extracomment>
        <translation>Доступна новая версия Kestova.
Загрузить версию %1?</translation>
    </message>
    <message>
        <source>No queries yet</source>
        <translation>Запросов пока нет</translation>
    </message>
    <message>
        <source>%1 - %2 - %3, %4</source>
        <extracomment>An entry of File &gt; Recent Queries: %1 the query, %2 the server asked (or Smart), %3 the lookup&apos;s status, %4 the date and time it ran.</extracomment>
        <translation>%1 - %2 - %3, %4</translation>
    </message>
    <message>
        <source>%1 is watched already.</source>
        <extracomment>Status bar after Watch on the facts card; %1 a domain name.</extracomment>
        <translation>%1 уже отслеживается.</translation>
    </message>
    <message>
        <source>%1 is on the watch list.</source>
        <translation>%1 в списке отслеживания.</translation>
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
        <translation>Состояние</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Окно</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Новое окно</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stop the running request</source>
        <translation>Остановить выполняемый запрос</translation>
    </message>
    <message>
        <source>&amp;Batch Lookup...</source>
        <translation>&amp;Пакетный запрос...</translation>
    </message>
    <message>
        <source>&amp;Save Result...</source>
        <translation>&amp;Сохранить результат...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>Параметры страницы...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Пе&amp;чать...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Clear Answer</source>
        <translation>Очистить ответ</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Очистить журнал</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Проверить &amp;обновления</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>Скрыть подписи панели</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
</context>
<context>
    <name>NameSearch</name>
    <message>
        <source>The name has name servers in the DNS</source>
        <translation>У имени есть NS-записи в DNS</translation>
    </message>
    <message>
        <source>The DNS gave no answer</source>
        <translation>DNS не дал ответа</translation>
    </message>
</context>
<context>
    <name>NameSearchTableModel</name>
    <message>
        <source>Available</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Registered (DNS)</source>
        <translation>Занято (DNS)</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Зарезервировано</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>Нет службы</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>Неизвестно: пока отказано</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Остановлено</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Вердикт</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Истекает</translation>
    </message>
</context>
<context>
    <name>NameSearchWindow</name>
    <message>
        <source>Name Search</source>
        <translation>Поиск имён</translation>
    </message>
    <message>
        <source>One name or several, separated by commas</source>
        <translation>Одно имя или несколько через запятую</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>A set of TLDs, or your own list such as com,net,org</source>
        <translation>Набор доменов верхнего уровня или свой список, например com,net,org</translation>
    </message>
    <message>
        <source>&amp;TLDs:</source>
        <translation>&amp;Зоны:</translation>
    </message>
    <message>
        <source>Prefixes, as in get,try</source>
        <translation>Префиксы, например get,try</translation>
    </message>
    <message>
        <source>Suffixes, as in hub,ly</source>
        <translation>Суффиксы, например hub,ly</translation>
    </message>
    <message>
        <source>Also:</source>
        <translation>Также:</translation>
    </message>
    <message>
        <source>Ask the &amp;DNS first</source>
        <translation>Сначала спросить &amp;DNS</translation>
    </message>
    <message>
        <source>A name with name servers in the DNS is registered; its registry is not asked</source>
        <translation>Имя с NS-записями в DNS считается занятым; его реестр не опрашивается</translation>
    </message>
    <message>
        <source>Only a&amp;vailable</source>
        <translation>Только с&amp;вободные</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Ос&amp;тановить</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Экспорт в CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Type a name to search.</source>
        <translation>Введите имя для поиска.</translation>
    </message>
    <message>
        <source>No TLD to search: %1 names none.</source>
        <extracomment>Status of Name Search; %1 the preset or list the user typed.</extracomment>
        <translation>Нет зон для поиска: %1 не содержит ни одной.</translation>
    </message>
    <message>
        <source>Export the Names</source>
        <translation>Экспорт имён</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n names, %2 available</source>
        <extracomment>Status of a running Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>%1 из %n имени, свободно: %2</numerusform>
            <numerusform>%1 из %n имён, свободно: %2</numerusform>
            <numerusform>%1 из %n имён, свободно: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n names, %2 available</source>
        <extracomment>Status of a stopped Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>Остановлено: %1 из %n имени, свободно: %2</numerusform>
            <numerusform>Остановлено: %1 из %n имён, свободно: %2</numerusform>
            <numerusform>Остановлено: %1 из %n имён, свободно: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names, %1 available</source>
        <extracomment>Status after a Name Search; %n names checked, %1 available ones.</extracomment>
        <translation>
            <numerusform>%n имя, свободно: %1</numerusform>
            <numerusform>%n имени, свободно: %1</numerusform>
            <numerusform>%n имён, свободно: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Lookups</source>
        <translation>Запросы</translation>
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
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Forget every query in the history, and the answers kept for them?</source>
        <translation>Забыть все запросы в истории и сохранённые для них ответы?</translation>
    </message>
    <message>
        <source>History Cleared</source>
        <translation>История очищена</translation>
    </message>
    <message>
        <source>History Not Cleared</source>
        <translation>История не очищена</translation>
    </message>
    <message>
        <source>&amp;Report command of watch list checks:</source>
        <translation>&amp;Команда отчёта после проверок списка отслеживания:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Run after each check of the Watch List window that has something to report, with the reports as JSON ({&quot;reports&quot;: [...]}) on its standard input. Words are split as a shell would, but no shell runs it.</source>
        <extracomment>Tool tip of the report command field; the JSON key &quot;reports&quot; stays as it is.</extracomment>
        <translation>Запускается после каждой проверки в окне «Список отслеживания», которой есть о чём сообщить; отчёты поступают ей на стандартный ввод в виде JSON ({&quot;reports&quot;: [...]}). Слова разделяются так, как это сделала бы командная оболочка, но оболочка не запускается.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialogClass</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Preference pages</source>
        <translation>Страницы настроек</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Enable automatic update check at startup</source>
        <translation>Автоматически проверять обновления при запуске</translation>
    </message>
    <message>
        <source>Server timeout:</source>
        <translation>Тайм-аут сервера:</translation>
    </message>
    <message>
        <source>Server timeout in seconds</source>
        <translation>Тайм-аут сервера в секундах</translation>
    </message>
    <message>
        <source>s</source>
        <translation>с</translation>
    </message>
    <message>
        <source>Answer again from the cache for:</source>
        <translation>Брать ответ из кэша в течение:</translation>
    </message>
    <message>
        <source>How long an answer is given again without asking the server; 0 turns the cache off. Shift with Go always asks the server.</source>
        <translation>Сколько времени ответ выдаётся повторно без обращения к серверу; 0 отключает кэш. «Найти» с нажатой Shift всегда обращается к серверу.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Forgets the queries run so far and the answers stored for them.</source>
        <translation>Забывает выполненные до сих пор запросы и сохранённые для них ответы.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Очистить историю</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Server Response Header:</source>
        <translation>Заголовок ответа сервера:</translation>
    </message>
    <message>
        <source>Server response header text colour</source>
        <translation>Цвет текста заголовка ответа сервера</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Server response header background colour</source>
        <translation>Цвет фона заголовка ответа сервера</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Цвет фона</translation>
    </message>
    <message>
        <source>Server response header font</source>
        <translation>Шрифт заголовка ответа сервера</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>Server response header example</source>
        <translation>Пример заголовка ответа сервера</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Пример</translation>
    </message>
    <message>
        <source>Server Response Content:</source>
        <translation>Содержимое ответа сервера:</translation>
    </message>
    <message>
        <source>Server response content text colour</source>
        <translation>Цвет текста содержимого ответа сервера</translation>
    </message>
    <message>
        <source>Server response content background colour</source>
        <translation>Цвет фона содержимого ответа сервера</translation>
    </message>
    <message>
        <source>Server response content font</source>
        <translation>Шрифт содержимого ответа сервера</translation>
    </message>
    <message>
        <source>Server response content example</source>
        <translation>Пример содержимого ответа сервера</translation>
    </message>
    <message>
        <source>Log Information Message:</source>
        <translation>Сведения в журнале:</translation>
    </message>
    <message>
        <source>Log information message colour</source>
        <translation>Цвет сведений в журнале</translation>
    </message>
    <message>
        <source>Log information message font</source>
        <translation>Шрифт сведений в журнале</translation>
    </message>
    <message>
        <source>Log information message example</source>
        <translation>Пример сведений в журнале</translation>
    </message>
    <message>
        <source>Log Warnings:</source>
        <translation>Предупреждения в журнале:</translation>
    </message>
    <message>
        <source>Log warning colour</source>
        <translation>Цвет предупреждений в журнале</translation>
    </message>
    <message>
        <source>Log warning font</source>
        <translation>Шрифт предупреждений в журнале</translation>
    </message>
    <message>
        <source>Log warning example</source>
        <translation>Пример предупреждения в журнале</translation>
    </message>
    <message>
        <source>Log Error Messages:</source>
        <translation>Ошибки в журнале:</translation>
    </message>
    <message>
        <source>Log error message colour</source>
        <translation>Цвет сообщений об ошибках в журнале</translation>
    </message>
    <message>
        <source>Log error message font</source>
        <translation>Шрифт сообщений об ошибках в журнале</translation>
    </message>
    <message>
        <source>Log error message example</source>
        <translation>Пример сообщения об ошибке в журнале</translation>
    </message>
    <message>
        <source>WhoIs Servers</source>
        <translation>WhoIs-серверы</translation>
    </message>
    <message>
        <source>Current WhoIs Servers Configuration Date:</source>
        <translation>Дата текущей конфигурации WhoIs-серверов:</translation>
    </message>
    <message>
        <source>Current WhoIs servers configuration date</source>
        <translation>Дата текущей конфигурации WhoIs-серверов</translation>
    </message>
    <message>
        <source>Fallback WhoIs Server:</source>
        <translation>Резервный WhoIs-сервер:</translation>
    </message>
    <message>
        <source>Fallback WhoIs server</source>
        <translation>Резервный WhoIs-сервер</translation>
    </message>
    <message>
        <source>Use fallback server exclusively</source>
        <translation>Использовать только резервный сервер</translation>
    </message>
    <message>
        <source>Start Configuration Update</source>
        <translation>Обновить конфигурацию</translation>
    </message>
</context>
<context>
    <name>ProtocolOrder</name>
    <message>
        <source>RDAP only, although WHOIS was chosen: the registry of .%1 runs no WHOIS service</source>
        <translation>Только RDAP, хотя выбран WHOIS: реестр .%1 не поддерживает службу WHOIS</translation>
    </message>
    <message>
        <source>RDAP only: the registry of .%1 runs no WHOIS service</source>
        <translation>Только RDAP: реестр .%1 не поддерживает службу WHOIS</translation>
    </message>
    <message>
        <source>RDAP only, as chosen</source>
        <translation>Только RDAP, как выбрано</translation>
    </message>
    <message>
        <source>WHOIS first: .%1 is a country-code top-level domain</source>
        <extracomment>Log line; %1 a top-level domain without its dot, e.g. &quot;de&quot;.</extracomment>
        <translation>Сначала WHOIS: .%1 — национальный домен верхнего уровня</translation>
    </message>
    <message>
        <source>RDAP first: .%1 is a generic top-level domain with an RDAP service</source>
        <translation>Сначала RDAP: .%1 — общий домен верхнего уровня со службой RDAP</translation>
    </message>
    <message>
        <source>RDAP first: its regional registry has an RDAP service</source>
        <translation>Сначала RDAP: у его регионального регистратора есть служба RDAP</translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy %1 is neither socks5://host:port nor http://host:port.</source>
        <extracomment>%1 the proxy as the user gave it. socks5://host:port and http://host:port are forms to keep.</extracomment>
        <translation>Прокси %1 не имеет вида socks5://host:port или http://host:port.</translation>
    </message>
    <message>
        <source>The proxy %1 names no host.</source>
        <translation>В прокси %1 не указан хост.</translation>
    </message>
    <message>
        <source>The proxy %1 has a path; give only host and port.</source>
        <translation>В прокси %1 указан путь; укажите только хост и порт.</translation>
    </message>
    <message>
        <source>The proxy port of %1 is out of range.</source>
        <translation>Порт прокси %1 вне допустимого диапазона.</translation>
    </message>
</context>
<context>
    <name>ProxyPassword</name>
    <message>
        <source>No keyring (the desktop&apos;s Secret Service) is running, so the proxy password is not stored anywhere: it is asked for once each time the program starts.</source>
        <translation>Связка ключей (Secret Service рабочего стола) не запущена, поэтому пароль прокси нигде не хранится: он запрашивается один раз при каждом запуске программы.</translation>
    </message>
    <message>
        <source>no keyring</source>
        <translation>нет связки ключей</translation>
    </message>
    <message>
        <source>The keyring holds no password for this proxy.</source>
        <translation>В связке ключей нет пароля для этого прокси.</translation>
    </message>
</context>
<context>
    <name>QAbstractSocket</name>
    <message>
        <source>Socket operation timed out</source>
        <translation>Истекло время ожидания операции сокета</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Хост не найден</translation>
    </message>
</context>
<context>
    <name>QNativeSocketEngine</name>
    <message>
        <source>Connection refused</source>
        <translation>В подключении отказано</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Сеть недоступна</translation>
    </message>
    <message>
        <source>Host unreachable</source>
        <translation>Хост недоступен</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Истекло время ожидания подключения</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Доступ запрещён</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Proxy password</source>
        <translation>Пароль прокси</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Пароль для %1:</translation>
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
        <translation>используются только адреса HTTPS</translation>
    </message>
    <message>
        <source>Not an RDAP address: %1</source>
        <translation>Не адрес RDAP: %1</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Запрос отменён</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 ms</source>
        <translation>Нет ответа от %1 за %2 мс</translation>
    </message>
    <message>
        <source>Redirect from %1 to %2 not followed: %3</source>
        <translation>Перенаправление с %1 на %2 не выполнено: %3</translation>
    </message>
    <message numerus="yes">
        <source>More than %n redirects, the last to %1</source>
        <translation>
            <numerusform>Больше %n перенаправления, последнее на %1</numerusform>
            <numerusform>Больше %n перенаправлений, последнее на %1</numerusform>
            <numerusform>Больше %n перенаправлений, последнее на %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>Остановлено до запроса к %1</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read: %2</source>
        <translation>Не удалось прочитать ответ %1: %2</translation>
    </message>
</context>
<context>
    <name>RdapRenderer</name>
    <message>
        <source>Registered</source>
        <translation>Зарегистрирован</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Истекает</translation>
    </message>
    <message>
        <source>Last Changed</source>
        <translation>Последнее изменение</translation>
    </message>
    <message>
        <source>RDAP Database Updated</source>
        <translation>Обновление базы RDAP</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Передан</translation>
    </message>
    <message>
        <source>Re-registered</source>
        <translation>Зарегистрирован повторно</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалён</translation>
    </message>
    <message>
        <source>Reinstated</source>
        <translation>Восстановлен</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Заблокирован</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Разблокирован</translation>
    </message>
    <message>
        <source>[answer cut after %1 lines]</source>
        <extracomment>Ends an RDAP answer shown as text that was too long; %1 the number of lines kept.</extracomment>
        <translation>[ответ обрезан после %1 строк]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>An event of an RDAP answer; %1 its date, %2 who acted (a registrar&apos;s name or handle).</extracomment>
        <translation>%1 (исполнитель: %2)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Name Server</source>
        <translation>DNS-сервер</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Ссылка</translation>
    </message>
    <message>
        <source> (reason: %1)</source>
        <translation> (причина: %1)</translation>
    </message>
    <message>
        <source> [%1]</source>
        <translation> [%1]</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>Скрыто</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Должность</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Контакт</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Сущность</translation>
    </message>
    <message>
        <source>Entity (%1)</source>
        <translation>Сущность (%1)</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Примечание</translation>
    </message>
    <message>
        <source>[further entities not shown]</source>
        <translation>[остальные сущности не показаны]</translation>
    </message>
    <message>
        <source>%1 (IANA ID %2)</source>
        <extracomment>%1 a registrar&apos;s name, %2 its IANA number.</extracomment>
        <translation>%1 (IANA ID %2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Доменное имя</translation>
    </message>
    <message>
        <source>Domain Name (Unicode)</source>
        <translation>Доменное имя (Юникод)</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>Идентификатор</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>CIDR</source>
        <translation>CIDR</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message>
        <source>Parent Handle</source>
        <translation>Родительский идентификатор</translation>
    </message>
    <message>
        <source>AS Number</source>
        <translation>Номер AS</translation>
    </message>
    <message>
        <source>WHOIS Server</source>
        <translation>WHOIS-сервер</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>подписан</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>не подписан</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: %1 at byte %2</source>
        <extracomment>%1 the JSON parser&apos;s error (from Qt), %2 the byte offset where it found it.</extracomment>
        <translation>Неверный ответ RDAP: %1 в байте %2</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: not a JSON object</source>
        <translation>Неверный ответ RDAP: не объект JSON</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: no object class and no search results</source>
        <translation>Неверный ответ RDAP: нет класса объекта и результатов поиска</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Уведомление</translation>
    </message>
</context>
<context>
    <name>ReferralPolicy</name>
    <message>
        <source>the address of %1 could not be looked up in time</source>
        <extracomment>Why a referral is not followed; %1 a server&apos;s host name.</extracomment>
        <translation>адрес %1 не удалось определить вовремя</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4)</source>
        <extracomment>Why a referral is not followed; %1 an address, %2 a special-use range (e.g. 10.0.0.0/8), %3 its name (e.g. Private-Use), %4 the RFC that sets it aside (e.g. RFC 1918).</extracomment>
        <translation>%1 входит в %2, %3 (%4)</translation>
    </message>
    <message>
        <source>port %1 is not the HTTPS port 443</source>
        <translation>порт %1 не является портом HTTPS 443</translation>
    </message>
    <message>
        <source>port %1 is not a WHOIS port (43 or 4321)</source>
        <translation>порт %1 не является портом WHOIS (43 или 4321)</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>the report command is empty</source>
        <translation>команда отчёта пустая</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>Не удалось запустить %1: %2</translation>
    </message>
    <message>
        <source>%1 did not end within %2 s and was stopped</source>
        <translation>%1 не завершилась за %2 с и была остановлена</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 the report command&apos;s program.</extracomment>
        <translation>%1 аварийно завершилась</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 завершилась с кодом %2</translation>
    </message>
    <message>
        <source>the report command of the last check is still running</source>
        <translation>команда отчёта последней проверки ещё выполняется</translation>
    </message>
</context>
<context>
    <name>RequestStatus</name>
    <message>
        <source>Server being asked</source>
        <translation>Опрашиваемый сервер</translation>
    </message>
    <message>
        <source>Time since the request began</source>
        <translation>Время с начала запроса</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds since a lookup began, in the status bar; %1 a number such as 12.3.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Request running</source>
        <translation>Выполняется запрос</translation>
    </message>
    <message>
        <source>Starting the request…</source>
        <translation>Начало запроса…</translation>
    </message>
    <message>
        <source>Asking %1…</source>
        <extracomment>Status bar during a lookup; %1 the server&apos;s host name.</extracomment>
        <translation>Запрос к %1…</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s, as %1 asked, before asking again…</source>
        <extracomment>Status bar while a server makes us wait; %n seconds, %1 the server&apos;s host name.</extracomment>
        <translation>
            <numerusform>Ожидание %n с по просьбе %1 перед повторным запросом…</numerusform>
            <numerusform>Ожидание %n с по просьбе %1 перед повторным запросом…</numerusform>
            <numerusform>Ожидание %n с по просьбе %1 перед повторным запросом…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoutingReport</name>
    <message>
        <source>Show on Map</source>
        <translation>Показать на карте</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;City:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Город:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Region:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Регион:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Country:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Страна:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Longitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Долгота:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Latitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Широта:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The IP address &lt;b&gt;%1&lt;/b&gt; is part of the network prefix &lt;b&gt;%2&lt;/b&gt; whose origin autonomous system is &lt;b&gt;%3&lt;/b&gt;.</source>
        <translation>IP-адрес &lt;b&gt;%1&lt;/b&gt; входит в сетевой префикс &lt;b&gt;%2&lt;/b&gt;, исходная автономная система которого — &lt;b&gt;%3&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The best point of lawful intercept is within the facilities of &lt;b&gt;</source>
        <translation>Наилучшая точка законного перехвата находится на объектах &lt;b&gt;</translation>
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
        <translation>Нет зон для поиска: %1 не содержит ни одной.</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n name(s) on %1 registry back-end(s); %2 need no query; at most about %3 when the DNS knows none of them
</source>
        <translation>
            <numerusform>kestova-whois: %n имя, реестровых систем: %1, без запроса: %2; займёт не более примерно %3, если DNS не знает ни одного из них
</numerusform>
            <numerusform>kestova-whois: %n имени, реестровых систем: %1, без запроса: %2; займёт не более примерно %3, если DNS не знает ни одного из них
</numerusform>
            <numerusform>kestova-whois: %n имён, реестровых систем: %1, без запроса: %2; займёт не более примерно %3, если DNS не знает ни одного из них
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchOptions</name>
    <message>
        <source>Ask under which TLDs each LABEL (comma-separated) is still free; rows stream as they come. Exits with 0 when some name is available, else 1.</source>
        <translation>Узнать, в каких зонах каждая метка LABEL (через запятую) ещё свободна; строки выводятся по мере поступления. Код выхода 0, если какое-либо имя свободно, иначе 1.</translation>
    </message>
    <message>
        <source>LABELS</source>
        <translation>LABELS</translation>
    </message>
    <message>
        <source>The TLDs of a search: a preset (popular, the default; tech; country; generic; all; or one of your own) or a list such as com,net,org.</source>
        <translation>Зоны для поиска: набор (popular — по умолчанию; tech; country; generic; all; или свой) или список, например com,net,org.</translation>
    </message>
    <message>
        <source>PRESET|LIST</source>
        <translation>PRESET|LIST</translation>
    </message>
    <message>
        <source>Also search each label with these prefixes, as in get,try.</source>
        <translation>Также искать каждую метку с этими префиксами, например get,try.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Also search each label with these suffixes, as in hub,ly.</source>
        <translation>Также искать каждую метку с этими суффиксами, например hub,ly.</translation>
    </message>
    <message>
        <source>Show only the names of a search that are available.</source>
        <translation>Показывать только свободные имена из результатов поиска.</translation>
    </message>
    <message>
        <source>Ask the registry of every name of a search; without it, a name with name servers in the DNS counts as registered and its registry is not asked.</source>
        <translation>Опрашивать реестр каждого имени при поиске; без этого имя с NS-записями в DNS считается занятым, и его реестр не опрашивается.</translation>
    </message>
    <message>
        <source>--search takes its labels as its value, not as a query.</source>
        <translation>--search принимает метки как своё значение, а не как запрос.</translation>
    </message>
    <message>
        <source>--search cannot be combined with --%1.</source>
        <translation>--search нельзя использовать вместе с --%1.</translation>
    </message>
    <message>
        <source>--search needs at least one label.</source>
        <translation>--search требует хотя бы одну метку.</translation>
    </message>
    <message>
        <source>--tlds is empty.</source>
        <translation>--tlds пустой.</translation>
    </message>
    <message>
        <source>The format of a search must be text, csv, jsonl or json.</source>
        <translation>Формат поиска должен быть text, csv, jsonl или json.</translation>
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
        <translation>%1/%2 имён (%3), %4/с, осталось %5</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>время неизвестно</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The port &quot;%1&quot; is no number from 1 to 65535.</source>
        <translation>Порт «%1» не является числом от 1 до 65535.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; lacks the closing bracket of its IPv6 address.</source>
        <translation>В сервере «%1» нет закрывающей скобки адреса IPv6.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has text after its bracketed address that is no port.</source>
        <translation>В сервере «%1» после адреса в скобках идёт текст, который не является портом.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in brackets is no IPv6 address.</source>
        <translation>«%1» в скобках не является адресом IPv6.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has more than one colon; write an IPv6 address with a port in brackets, as in [2001:db8::1]:43.</source>
        <translation>В сервере «%1» больше одного двоеточия; адрес IPv6 с портом пишется в квадратных скобках, например [2001:db8::1]:43.</translation>
    </message>
    <message>
        <source>The server name is empty.</source>
        <translation>Имя сервера пустое.</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>Остановлено до запроса к %1</translation>
    </message>
</context>
<context>
    <name>ServerListChoice</name>
    <message>
        <source>Cannot use the server list %1: %2</source>
        <translation>Не удаётся использовать список серверов %1: %2</translation>
    </message>
</context>
<context>
    <name>ServerListDocument</name>
    <message>
        <source>the document has a document type declaration</source>
        <translation>документ содержит объявление типа документа</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>вложенность документа слишком глубока</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>документ ссылается на необъявленную сущность</translation>
    </message>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>документ больше %1 байт</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>строка %1, столбец %2: %3</translation>
    </message>
</context>
<context>
    <name>ServerListLocation</name>
    <message>
        <source>The server list %1 cannot be read (%2) and could not be moved aside.</source>
        <extracomment>%1 the server list file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>Список серверов %1 не читается (%2), и его не удалось переместить.</translation>
    </message>
    <message>
        <source>The server list %1 could not be read (%2). It was moved to %3 and the list %4 is used instead.</source>
        <extracomment>%1 the unreadable file&apos;s path, %2 why, %3 where it was moved, %4 the list used instead.</extracomment>
        <translation>Не удалось прочитать список серверов %1 (%2). Он перемещён в %3, вместо него используется список %4.</translation>
    </message>
</context>
<context>
    <name>ServerListReader</name>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>документ больше %1 байт</translation>
    </message>
    <message>
        <source>the document has a document type declaration</source>
        <translation>документ содержит объявление типа документа</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>документ ссылается на необъявленную сущность</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>вложенность документа слишком глубока</translation>
    </message>
</context>
<context>
    <name>ServerListUpdateDialogClass</name>
    <message>
        <source>Checking for Servers List Updates</source>
        <translation>Проверка обновлений списка серверов</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>Проверка обновлений....</translation>
    </message>
</context>
<context>
    <name>ShellWords</name>
    <message>
        <source>the command has an unterminated single quote</source>
        <translation>в команде не закрыта одинарная кавычка</translation>
    </message>
    <message>
        <source>the command has an unterminated double quote</source>
        <translation>в команде не закрыта двойная кавычка</translation>
    </message>
    <message>
        <source>the command ends in a backslash</source>
        <translation>команда заканчивается обратной косой чертой</translation>
    </message>
</context>
<context>
    <name>SmartResolver</name>
    <message>
        <source>The top-level domain .%1 has left the root zone: no name under it exists any more, and no registry answers for it.</source>
        <translation>Домен верхнего уровня .%1 удалён из корневой зоны: имён в нём больше нет, и ни один реестр за него не отвечает.</translation>
    </message>
    <message>
        <source>local answer</source>
        <translation>локальный ответ</translation>
    </message>
    <message>
        <source>%1 does not answer for this query: %2</source>
        <translation>%1 не отвечает на этот запрос: %2</translation>
    </message>
    <message>
        <source>The RDAP service gave no usable answer</source>
        <translation>Служба RDAP не дала пригодного ответа</translation>
    </message>
</context>
<context>
    <name>SocketConnector</name>
    <message>
        <source>Stopped while connecting to %1</source>
        <translation>Остановлено при подключении к %1</translation>
    </message>
</context>
<context>
    <name>SpecialUse</name>
    <message>
        <source>&quot;this network&quot; addresses</source>
        <translation>адреса «эта сеть»</translation>
    </message>
    <message>
        <source>private-use address space</source>
        <translation>частное адресное пространство</translation>
    </message>
    <message>
        <source>shared address space for carrier-grade NAT</source>
        <translation>общее адресное пространство для NAT операторского уровня</translation>
    </message>
    <message>
        <source>loopback addresses</source>
        <translation>адреса обратной петли</translation>
    </message>
    <message>
        <source>link-local addresses</source>
        <translation>локальные адреса канала</translation>
    </message>
    <message>
        <source>IETF protocol assignments</source>
        <translation>назначения протоколов IETF</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-1)</source>
        <translation>адреса для документации (TEST-NET-1)</translation>
    </message>
    <message>
        <source>benchmarking addresses</source>
        <translation>адреса для тестирования производительности</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-2)</source>
        <translation>адреса для документации (TEST-NET-2)</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-3)</source>
        <translation>адреса для документации (TEST-NET-3)</translation>
    </message>
    <message>
        <source>multicast addresses</source>
        <translation>групповые адреса</translation>
    </message>
    <message>
        <source>the limited broadcast address</source>
        <translation>ограниченный широковещательный адрес</translation>
    </message>
    <message>
        <source>reserved address space</source>
        <translation>зарезервированное адресное пространство</translation>
    </message>
    <message>
        <source>the unspecified address</source>
        <translation>неопределённый адрес</translation>
    </message>
    <message>
        <source>the loopback address</source>
        <translation>адрес обратной петли</translation>
    </message>
    <message>
        <source>discard-only addresses</source>
        <translation>адреса только для отбрасывания</translation>
    </message>
    <message>
        <source>documentation addresses</source>
        <translation>адреса для документации</translation>
    </message>
    <message>
        <source>unique local addresses</source>
        <translation>уникальные локальные адреса</translation>
    </message>
    <message>
        <source>deprecated site-local addresses</source>
        <translation>устаревшие локальные адреса сайта</translation>
    </message>
    <message>
        <source>a reserved AS number</source>
        <translation>зарезервированный номер AS</translation>
    </message>
    <message>
        <source>AS_TRANS, the stand-in for 32-bit AS numbers</source>
        <translation>AS_TRANS, замена для 32-битных номеров AS</translation>
    </message>
    <message>
        <source>AS numbers for documentation</source>
        <translation>номера AS для документации</translation>
    </message>
    <message>
        <source>private-use AS numbers</source>
        <translation>номера AS для частного использования</translation>
    </message>
    <message>
        <source>%1 is %2 (%3). No registry holds it, so no server is asked.</source>
        <translation>%1 — это %2 (%3). Ни один реестр за него не отвечает, поэтому серверы не опрашиваются.</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4). No registry holds it, so no server is asked.</source>
        <translation>%1 входит в %2, %3 (%4). Ни один реестр за него не отвечает, поэтому серверы не опрашиваются.</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Status: %1</source>
        <extracomment>Spoken name of the facts card&apos;s status badge; %1 the status, e.g. Registered.</extracomment>
        <translation>Статус: %1</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Занято</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Свободно</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Зарезервировано</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>Неизвестно: пока отказано</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 cannot be written: the file is read-only (%2)</source>
        <translation>Не удаётся записать %1: файл только для чтения (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
</context>
<context>
    <name>StoreHousekeeping</name>
    <message>
        <source>the time of the last housekeeping is missing</source>
        <translation>нет времени последнего обслуживания</translation>
    </message>
</context>
<context>
    <name>StorePreparation</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Не удаётся создать папку для %1.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Не удаётся открыть базу данных %1: %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be used and could not be moved aside: %2</source>
        <extracomment>%1 the database file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>База данных %1 непригодна, и её не удалось переместить: %2</translation>
    </message>
    <message>
        <source>The database of answers and history %1 could not be read (%2). It was moved to %3 and a new one was started.</source>
        <translation>Не удалось прочитать базу ответов и истории %1 (%2). Она перемещена в %3, создана новая.</translation>
    </message>
    <message>
        <source>The database of answers and history %1 was written by a newer version of Kestova Pro (version %2 of its tables; this one knows up to %3). It was moved to %4 and a new one was started.</source>
        <translation>База ответов и истории %1 записана более новой версией Kestova Pro (версия таблиц %2; эта версия знает до %3). Она перемещена в %4, создана новая.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.</source>
        <translation>Не удаётся открыть базу данных %1.</translation>
    </message>
    <message>
        <source>The database %1 could not be brought up to date: %2</source>
        <translation>Не удалось обновить базу данных %1: %2</translation>
    </message>
</context>
<context>
    <name>SynopsisComposer</name>
    <message>
        <source>There is no synopsis data.</source>
        <translation>Нет данных для сводки.</translation>
    </message>
    <message>
        <source>E-MAIL</source>
        <translation>ЭЛ. ПОЧТА</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>ROUTING</source>
        <translation>МАРШРУТИЗАЦИЯ</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>РАСПОЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>INTERCEPT</source>
        <translation>ПЕРЕХВАТ</translation>
    </message>
    <message>
        <source>Multiple mail exchangers were found for the e-mail address &lt;b&gt;</source>
        <translation>Для адреса электронной почты &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;. All the records will be listed below, but only the mail exchanger with the highest preference (&lt;b&gt;</source>
        <translation>&lt;/b&gt; найдено несколько почтовых серверов. Ниже перечислены все записи, но для анализа используется только почтовый сервер с наивысшим приоритетом (&lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;) will be used for the analysis.</source>
        <translation>&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>One mail exchanger was found for the e-mail address &lt;b&gt;</source>
        <translation>Для адреса электронной почты &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;.</source>
        <translation>&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Mail Exchangers (DNS MX records) for &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</source>
        <translation>&lt;br /&gt;Почтовые серверы (записи DNS MX) для &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Hostname&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Имя хоста&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;IP Address&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;IP-адрес&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;Preference&lt;br /&gt;(lower = more specific)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;Приоритет&lt;br /&gt;(меньше = точнее)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;A-record only&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;Только запись A&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; did not resolve: DNS holds no address record for it.</source>
        <translation>Имя &lt;b&gt;%1&lt;/b&gt; не разрешилось: в DNS нет для него записи адреса.</translation>
    </message>
    <message>
        <source>Multiple DNS address records were found for the hostname &lt;b&gt;%1&lt;/b&gt;. </source>
        <translation>Для имени хоста &lt;b&gt;%1&lt;/b&gt; найдено несколько записей адреса DNS. </translation>
    </message>
    <message>
        <source>All the records will be listed below, but the first record (&lt;b&gt;%1&lt;/b&gt;) will be used for the analysis.</source>
        <translation>Ниже перечислены все записи, но для анализа используется первая (&lt;b&gt;%1&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>One DNS address record was found for the hostname &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;).</source>
        <translation>Для имени хоста &lt;b&gt;%1&lt;/b&gt; найдена одна запись адреса DNS (&lt;b&gt;%2&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Forward DNS (A-records)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Прямой DNS (записи A)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Reverse DNS (PTR-record)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Обратный DNS (запись PTR)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Name&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Другое имя&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Names&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Другие имена&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>No routing data for &lt;b&gt;%1&lt;/b&gt;: the routing service %2 could not be asked (%3).</source>
        <translation>Нет данных маршрутизации для &lt;b&gt;%1&lt;/b&gt;: не удалось обратиться к службе маршрутизации %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SynopsisRequest</name>
    <message>
        <source>There is currently no mail server associated
with </source>
        <translation>Сейчас нет почтового сервера, связанного
с </translation>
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
        <translation>Сводка будет составлена при выполнении трассировки.</translation>
    </message>
</context>
<context>
    <name>SynopsisWidgetClass</name>
    <message>
        <source>Generating synopsis...</source>
        <translation>Составление сводки...</translation>
    </message>
    <message>
        <source>Synopsis progress</source>
        <translation>Ход составления сводки</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Сводка будет составлена, когда вы выполните запрос.</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Сводка</translation>
    </message>
</context>
<context>
    <name>SynopsisWorker</name>
    <message>
        <source>The previous synopsis is still stopping; trace again to generate one.</source>
        <translation>Предыдущая сводка ещё останавливается; выполните трассировку снова, чтобы её составить.</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Сводка будет составлена при выполнении трассировки.</translation>
    </message>
    <message>
        <source>Generating synopsis...</source>
        <translation>Составление сводки...</translation>
    </message>
    <message>
        <source>Generating e-mail synopsis...</source>
        <translation>Составление сводки по электронной почте...</translation>
    </message>
    <message>
        <source>Generating DNS synopsis...</source>
        <translation>Составление сводки по DNS...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Generating routing synopsis...</source>
        <translation>Составление сводки по маршрутизации...</translation>
    </message>
    <message>
        <source>Generating intercept synopsis...</source>
        <translation>Составление сводки по перехвату...</translation>
    </message>
</context>
<context>
    <name>TerminalPrompt</name>
    <message>
        <source>Password for %1: </source>
        <translation>Пароль для %1: </translation>
    </message>
</context>
<context>
    <name>TldRouting</name>
    <message>
        <source>No name before the TLD</source>
        <translation>Нет имени перед доменом верхнего уровня</translation>
    </message>
    <message>
        <source>Not a valid international name</source>
        <translation>Недопустимое международное имя</translation>
    </message>
    <message>
        <source>The name holds characters a domain name cannot</source>
        <translation>Имя содержит символы, недопустимые в доменном имени</translation>
    </message>
    <message>
        <source>A name cannot start or end with a hyphen</source>
        <translation>Имя не может начинаться или заканчиваться дефисом</translation>
    </message>
    <message>
        <source>Hyphens in the third and fourth place are kept for encoded names</source>
        <translation>Дефисы в третьей и четвёртой позициях зарезервированы для кодированных имён</translation>
    </message>
    <message>
        <source>The TLD has left the root zone</source>
        <translation>Домен верхнего уровня удалён из корневой зоны</translation>
    </message>
    <message>
        <source>No such TLD in the root zone</source>
        <translation>Такого домена верхнего уровня нет в корневой зоне</translation>
    </message>
    <message>
        <source>The TLD takes no registrations</source>
        <translation>Домен верхнего уровня не принимает регистрации</translation>
    </message>
    <message>
        <source>No WHOIS server or RDAP service answers for the TLD</source>
        <translation>Ни WHOIS-сервер, ни служба RDAP не отвечают для этого домена верхнего уровня</translation>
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
        <translation>Доступна новая версия Kestova.&lt;br&gt;Загрузить версию 2.0?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Обновить</translation>
    </message>
</context>
<context>
    <name>VersionChecker</name>
    <message>
        <source>%1 is no web address</source>
        <translation>%1 не является веб-адресом</translation>
    </message>
    <message>
        <source>the server answered HTTP status %1</source>
        <translation>сервер ответил кодом HTTP %1</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>сервер не дал пригодного ответа</translation>
    </message>
    <message>
        <source>more than %1 redirects</source>
        <translation>больше %1 перенаправлений</translation>
    </message>
    <message>
        <source>the answer named no version</source>
        <translation>в ответе не указана версия</translation>
    </message>
    <message numerus="yes">
        <source>no answer came within %n seconds</source>
        <translation>
            <numerusform>ответ не пришёл за %n секунду</numerusform>
            <numerusform>ответ не пришёл за %n секунды</numerusform>
            <numerusform>ответ не пришёл за %n секунд</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>%1: added
</source>
        <translation>%1: добавлено
</translation>
    </message>
    <message>
        <source>%1: removed
</source>
        <translation>%1: удалено
</translation>
    </message>
    <message>
        <source>%1: already watched
</source>
        <translation>%1: уже отслеживается
</translation>
    </message>
    <message>
        <source>kestova-whois: the watch list is empty; add a name with &quot;kestova-whois --watch add NAME&quot;
</source>
        <translation>kestova-whois: список отслеживания пуст; добавьте имя командой &quot;kestova-whois --watch add NAME&quot;
</translation>
    </message>
    <message>
        <source>the watch list cannot be read: %1</source>
        <translation>не удаётся прочитать список отслеживания: %1</translation>
    </message>
    <message>
        <source>  (expiry entered by you)</source>
        <translation>  (срок введён вами)</translation>
    </message>
    <message>
        <source>%1: expires today (%2)
</source>
        <translation>%1: срок истекает сегодня (%2)
</translation>
    </message>
    <message>
        <source>%1: expires in 1 day (%2)
</source>
        <translation>%1: срок истекает через 1 день (%2)
</translation>
    </message>
    <message>
        <source>%1: not checked: %2
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %2 why the lookup failed.</extracomment>
        <translation>%1: не проверено: %2
</translation>
    </message>
    <message>
        <source>kestova-whois: %1 is no date; give it as YYYY-MM-DD
</source>
        <translation>kestova-whois: %1 не является датой; укажите её в виде YYYY-MM-DD
</translation>
    </message>
    <message>
        <source>%1: expiry entered by you cleared
</source>
        <translation>%1: введённый вами срок удалён
</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you
</source>
        <translation>%1: срок истекает %2, введён вами
</translation>
    </message>
    <message>
        <source>kestova-whois: the report command failed: %1
</source>
        <translation>kestova-whois: команда отчёта не удалась: %1
</translation>
    </message>
    <message>
        <source>the watch list cannot be opened: %1</source>
        <translation>не удаётся открыть список отслеживания: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: expired %n days ago (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1: срок истёк %n день назад (%2)
</numerusform>
            <numerusform>%1: срок истёк %n дня назад (%2)
</numerusform>
            <numerusform>%1: срок истёк %n дней назад (%2)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: expires in %n days (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1: срок истекает через %n день (%2)
</numerusform>
            <numerusform>%1: срок истекает через %n дня (%2)
</numerusform>
            <numerusform>%1: срок истекает через %n дней (%2)
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchFieldText</name>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Истекает</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>DNS-серверы</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>Registrant organisation</source>
        <translation>Организация владельца</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>the watch list could not be written: %1</source>
        <translation>не удалось записать список отслеживания: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a domain name, %2 why it could not be added to the watch list.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its snapshot could not be stored: %1</source>
        <translation>не удалось сохранить снимок: %1</translation>
    </message>
    <message>
        <source>%1 (entered by you)</source>
        <extracomment>A change of the expiry date in the watch list; %1 the date the user entered.</extracomment>
        <translation>%1 (введено вами)</translation>
    </message>
</context>
<context>
    <name>WatchNagiosSummary</name>
    <message>
        <source>not checked: no answer came</source>
        <translation>не проверено: ответ не пришёл</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>ещё не проверено</translation>
    </message>
    <message>
        <source>the watch list is empty</source>
        <translation>список отслеживания пуст</translation>
    </message>
    <message>
        <source>%1 names: %2 critical, %3 warning, %4 unknown, %5 OK</source>
        <translation>Имён: %1; критично: %2, предупреждение: %3, неизвестно: %4, OK: %5</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <extracomment>After the first three names of the monitoring summary; %1 how many more. Keep the leading &quot;; &quot;.</extracomment>
        <translation>; и ещё %1</translation>
    </message>
</context>
<context>
    <name>WatchRecords</name>
    <message>
        <source>the name is no longer watched</source>
        <translation>имя больше не отслеживается</translation>
    </message>
    <message>
        <source>the name is not watched</source>
        <translation>имя не отслеживается</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>Watch List</source>
        <translation>Список отслеживания</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Истекает</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Проверено</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>Изменено</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Было</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Стало</translation>
    </message>
    <message>
        <source>The watch list cannot be opened: %1</source>
        <extracomment>Status bar of the Watch List; %1 the database&apos;s error, in English.</extracomment>
        <translation>Не удаётся открыть список отслеживания: %1</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Отслеживание</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Добавить...</translation>
    </message>
    <message>
        <source>Watch a name</source>
        <translation>Отслеживать имя</translation>
    </message>
    <message>
        <source>Domain names, separated by spaces:</source>
        <translation>Доменные имена через пробел:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Check Now</source>
        <translation>&amp;Проверить сейчас</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>&amp;Экспорт календаря...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <extracomment>Status bar of the Watch List after adding names; %1 the names, comma-separated.</extracomment>
        <translation>%1 отслеживается.</translation>
    </message>
    <message>
        <source>Already watched: %1.</source>
        <extracomment>Status bar of the Watch List; %1 names already on it, comma-separated.</extracomment>
        <translation>Уже отслеживается: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The Expiry column of the Watch List; %1 the date, %2 how far away, e.g. &quot;in 3 months&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>истёк</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>%1: %2: %3 -&gt; %4</source>
        <extracomment>A change in the desktop notification of a check; %1 the domain, %2 the field (e.g. Registrar), %3 its value before, %4 its value now.</extracomment>
        <translation>%1: %2: %3 -&gt; %4</translation>
    </message>
    <message>
        <source>%1 expired on %2</source>
        <translation>Срок %1 истёк %2</translation>
    </message>
    <message>
        <source>%1 expires on %2</source>
        <translation>Срок %1 истекает %2</translation>
    </message>
    <message>
        <source>Checked; 1 name could not be checked.</source>
        <translation>Проверено; 1 имя проверить не удалось.</translation>
    </message>
    <message numerus="yes">
        <source>Checked; %n names could not be checked.</source>
        <translation>
            <numerusform>Проверено; %n имя проверить не удалось.</numerusform>
            <numerusform>Проверено; %n имени проверить не удалось.</numerusform>
            <numerusform>Проверено; %n имён проверить не удалось.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked; nothing new.</source>
        <translation>Проверено; ничего нового.</translation>
    </message>
    <message>
        <source>The watch list is empty. Add a name with Add (%1), or with Watch on a lookup&apos;s facts.</source>
        <extracomment>Shown in the empty Watch List; %1 the Add shortcut, e.g. Ctrl+N.</extracomment>
        <translation>Список отслеживания пуст. Добавьте имя кнопкой «Добавить» (%1) или кнопкой «Отслеживать» в сведениях поиска.</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Экспорт календаря</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Файлы iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>Status bar of the Watch List; %1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>Не удаётся записать %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n renewal(s) exported.</source>
        <translation>
            <numerusform>Экспортировано %n продление.</numerusform>
            <numerusform>Экспортировано %n продления.</numerusform>
            <numerusform>Экспортировано %n продлений.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter Expiry Date</source>
        <translation>Ввод срока окончания</translation>
    </message>
    <message>
        <source>The registry of %1 does not publish its expiry. The date you enter is shown as entered by you until the registry gives one.</source>
        <translation>Реестр %1 не публикует срок окончания регистрации. Введённая вами дата показывается с пометкой «введено вами», пока реестр не сообщит свою.</translation>
    </message>
    <message>
        <source>&amp;Expires:</source>
        <translation>&amp;Истекает:</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Очистить</translation>
    </message>
    <message>
        <source>The report command failed: %1</source>
        <translation>Команда отчёта не удалась: %1</translation>
    </message>
    <message>
        <source>&amp;Open Last Answer</source>
        <translation>&amp;Открыть последний ответ</translation>
    </message>
    <message>
        <source>&amp;Enter Expiry Date...</source>
        <translation>&amp;Ввести срок окончания...</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you.</source>
        <translation>%1: срок истекает %2, введён вами.</translation>
    </message>
    <message>
        <source>%1: the expiry entered by you is cleared.</source>
        <translation>%1: введённый вами срок удалён.</translation>
    </message>
    <message>
        <source>%1 (%2), entered by you</source>
        <extracomment>The expiry column of a name whose registry withholds it; %1 the date, %2 how far off it is.</extracomment>
        <translation>%1 (%2), введено вами</translation>
    </message>
    <message numerus="yes">
        <source>Watch list: %n to report</source>
        <extracomment>Title of the desktop notification after a check; %n the number of names with news.</extracomment>
        <translation>
            <numerusform>Список отслеживания: %n сообщение</numerusform>
            <numerusform>Список отслеживания: %n сообщения</numerusform>
            <numerusform>Список отслеживания: %n сообщений</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchedName</name>
    <message>
        <source>%1 is no valid domain name: it has an empty label</source>
        <translation>%1 не является допустимым доменным именем: в нём пустая метка</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: &quot;%2&quot; is not allowed in a domain name</source>
        <extracomment>%1 the name as typed, %2 the character that is not allowed.</extracomment>
        <translation>%1 не является допустимым доменным именем: «%2» недопустимо в доменном имени</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: a label starts or ends with a hyphen</source>
        <translation>%1 не является допустимым доменным именем: метка начинается или заканчивается дефисом</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: %2 is no valid international label</source>
        <extracomment>%1 the name as typed, %2 the label (xn--...) that does not decode.</extracomment>
        <translation>%1 не является допустимым доменным именем: %2 не является допустимой международной меткой</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>имя содержит управляющие символы</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>имя пустое</translation>
    </message>
    <message>
        <source>%1 is no domain name</source>
        <translation>%1 не является доменным именем</translation>
    </message>
    <message>
        <source>%1 is no valid domain name</source>
        <translation>%1 не является допустимым доменным именем</translation>
    </message>
</context>
<context>
    <name>WhoisTransport</name>
    <message>
        <source>Query refused: it contains a line break or a NUL character and was not sent</source>
        <translation>Запрос отклонён: он содержит перевод строки или символ NUL и не был отправлен</translation>
    </message>
</context>
</TS>
