<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Server list of %1, RDAP bootstrap of %2</source>
        <extracomment>The dates of the routing data in use; %1 the server list&apos;s, %2 the RDAP bootstrap&apos;s.</extracomment>
        <translation>服务器列表日期 %1，RDAP 引导数据日期 %2</translation>
    </message>
    <message>
        <source>unknown date</source>
        <translation>未知日期</translation>
    </message>
</context>
<context>
    <name>AboutDialogClass</name>
    <message>
        <source>About Kestova Pro</source>
        <translation>关于 Kestova Pro</translation>
    </message>
    <message>
        <source>Kestova Pro</source>
        <translation>Kestova Pro</translation>
    </message>
    <message>
        <source>Version 2.0 build 317</source>
        <translation>版本 2.0 构建 317</translation>
    </message>
    <message>
        <source>Copyright © BRONSK. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Copyright © BRONSK。本软件为自由软件，依据 GNU General Public License 第 3 版或更高版本发布。</translation>
    </message>
</context>
<context>
    <name>AnswerExport</name>
    <message>
        <source>Web pages (*.html *.htm);;Text files (*.txt);;All Files (*)</source>
        <translation>网页 (*.html *.htm);;文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save WhoIs Result As</source>
        <translation>WHOIS 结果另存为</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All Files (*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save raw WhoIs Result As</source>
        <translation>原始 WHOIS 结果另存为</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All Files (*)</source>
        <translation>网页 (*.html *.htm);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Save Synopsis As</source>
        <translation>概要另存为</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>The file %1 could not be saved:
%2</source>
        <translation>无法保存文件 %1：
%2</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <extracomment>%1 a file path, %2 the largest size allowed, in MiB.</extracomment>
        <translation>%1 大于 %2 MiB。</translation>
    </message>
    <message>
        <source>kestova-whois: the run cannot be kept in the store; it cannot be resumed
</source>
        <translation>kestova-whois: 本次运行无法保存到存储中，因此无法继续
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n write(s) to the store failed; those results and answers were not kept
</source>
        <translation>
            <numerusform>kestova-whois: 有 %n 次写入存储失败，这些结果和应答未被保存
</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every row could be written to %1.</source>
        <translation>并非所有行都能写入 %1。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>One count of the summary after a batch, e.g. &quot;3 registered&quot;; %1 the count, %2 the status name, which stays English (it is a CSV value).</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>kestova-whois: 1 query: %1
</source>
        <translation>kestova-whois: 1 个查询：%1
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n queries: %1
</source>
        <translation>
            <numerusform>kestova-whois: %n 个查询：%1
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BatchEstimate</name>
    <message>
        <source>%1 s</source>
        <extracomment>The time a batch has left: %1 seconds; below, %1 minutes and %2 seconds, %1 hours and %2 minutes.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分</translation>
    </message>
</context>
<context>
    <name>BatchInput</name>
    <message>
        <source>the line is not UTF-8 text</source>
        <translation>该行不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>the line is empty once its spaces are trimmed</source>
        <translation>该行去掉空格后为空</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>该行超过 %1 个字符</translation>
    </message>
    <message>
        <source>the line holds control characters</source>
        <translation>该行包含控制字符</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1/%2 items, %3/s, %4 left</source>
        <extracomment>Batch progress on standard error; %1 items done, %2 all items, %3 items a second, %4 the time left.</extracomment>
        <translation>%1/%2 项，%3/秒，剩余 %4</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>时间未知</translation>
    </message>
</context>
<context>
    <name>BatchRowFile</name>
    <message>
        <source>Cannot read %1 to go on with it: %2</source>
        <translation>无法读取 %1 以继续：%2</translation>
    </message>
    <message>
        <source>%1 is no CSV output of a batch; it is left as it is.</source>
        <translation>%1 不是批量查询的 CSV 输出；文件保持不变。</translation>
    </message>
    <message>
        <source>Line %1 of %2 is no row of a query of this input; the file is left as it is.</source>
        <extracomment>%1 a line number, %2 a file path.</extracomment>
        <translation>%2 的第 %1 行不属于本输入中的任何查询；文件保持不变。</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>BatchTableModel</name>
    <message>
        <source>waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>注册商</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>Name Servers</source>
        <translation>域名服务器</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>BatchWindow</name>
    <message>
        <source>Batch Lookup</source>
        <translation>批量查询</translation>
    </message>
    <message>
        <source>Domains, addresses, AS numbers or handles, one a line. Lines starting with # are skipped.</source>
        <translation>域名、地址、AS 号或句柄，每行一个。以 # 开头的行将被跳过。</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>加载文件...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>导出 CSV...</translation>
    </message>
    <message>
        <source>Export JSON Lines...</source>
        <translation>导出 JSON Lines...</translation>
    </message>
    <message>
        <source>Lookups at once</source>
        <translation>同时进行的查询数</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source>The pause between two queries to one server</source>
        <translation>对同一服务器两次查询之间的间隔</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>同时：</translation>
    </message>
    <message>
        <source>Pause per server:</source>
        <translation>每服务器间隔：</translation>
    </message>
    <message>
        <source>%v/%m</source>
        <translation>%v/%m</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load File...</source>
        <translation>加载文件(&amp;L)...</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>导出 CS&amp;V...</translation>
    </message>
    <message>
        <source>Export &amp;JSON Lines...</source>
        <translation>导出 &amp;JSON Lines...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>运行(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>继续(&amp;R)</translation>
    </message>
    <message>
        <source>Start (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut, e.g. Ctrl+Return.</extracomment>
        <translation>开始 (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>停止 (%1)</translation>
    </message>
    <message>
        <source>Resume (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>继续 (%1)</translation>
    </message>
    <message>
        <source>Load Queries</source>
        <translation>加载查询</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv *.list);;All files (*)</source>
        <translation>文本文件 (*.txt *.csv *.list);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2</source>
        <extracomment>%1 a file path, %2 the reason (e.g. too large, or the system&apos;s error).</extracomment>
        <translation>无法加载 %1：%2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>文件过大</translation>
    </message>
    <message>
        <source>The run cannot be kept in the store: its results show here only.</source>
        <translation>本次运行无法保存到存储中：结果只显示在这里。</translation>
    </message>
    <message numerus="yes">
        <source>%n write(s) to the store failed: those results are not kept.</source>
        <translation>
            <numerusform>有 %n 次写入存储失败：这些结果未被保存。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Progress of the Batch Lookup; %1 the time left, e.g. &quot;2 min 10 s&quot;.</extracomment>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Export JSON Lines</source>
        <translation>导出 JSON Lines</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>JSON Lines files (*.jsonl)</source>
        <translation>JSON Lines 文件 (*.jsonl)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 a file path, %2 the reason.</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>Progress note of the Batch Lookup; %n lookups not yet run.</extracomment>
        <translation>
            <numerusform>%n 个等待中</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockingHttpClient</name>
    <message>
        <source>Host %1 not found</source>
        <translation>找不到主机 %1</translation>
    </message>
    <message>
        <source>Invalid request target</source>
        <translation>无效的请求目标</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>请求已取消</translation>
    </message>
</context>
<context>
    <name>CalendarWriter</name>
    <message>
        <source>%1 expires</source>
        <extracomment>Title of a renewal in the exported calendar; %1 the domain name. Below, its description; %1 the registrar.</extracomment>
        <translation>%1 到期</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <translation>注册商：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1 expires in %n day(s)</source>
        <translation>
            <numerusform>%1 将在 %n 天后到期</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialog</name>
    <message>
        <source>You are running version %1.%2 build %3.
No newer version of the software was found.</source>
        <translation>您正在使用版本 %1.%2 构建 %3。
未找到更新版本的软件。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Click &quot;Upgrade&quot; if you want to download version %1 ?</source>
        <translation>Kestova 有新版本可用。
如果要下载版本 %1，请点击“Upgrade”。</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>You are running version %1.%2 build %3.
The check for a newer version could not be made: %4.</source>
        <translation>您正在使用版本 %1.%2 构建 %3。
无法检查是否有新版本：%4。</translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialogClass</name>
    <message>
        <source>Checking for Updates</source>
        <translation>正在检查更新</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>正在检查更新....</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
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
        <translation>在 WHOIS 服务中查询 QUERY：域名、IPv4 地址、AS 号、注册局句柄、
电子邮件地址或网址。不使用 --server 时，会像窗口中的“智能（自动）”那样
自动找到负责的服务器。

退出状态：
0 显示了应答；1 没有记录、查询不明确，或名称可注册或已保留；
2 网络故障；3 服务器暂时拒绝（频率限制，请稍后再试）；
4 应答无法读取（RDAP 应答格式错误）；64 用法错误；74 无法写入输出。
批量查询在每个查询都得到应答或可注册结论时以 0 退出，否则以 1 退出。
监控列表检查在没有内容要报告时以 0 退出，
报告了变化或即将到期时以 1 退出，
有名称无法检查且没有其他报告时以 2 退出。</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none), exactly as the window does with a named server; an IPv6 address with a port goes in brackets, as in [2001:db8::1]:43.</source>
        <translation>直接询问此服务器（未指定时使用端口 43），与窗口中指定服务器时完全相同；带端口的 IPv6 地址要放在方括号中，例如 [2001:db8::1]:43。</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>使用此服务器列表文件代替用户的服务器列表。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Network time-out for this run, %1 to %2 ms: it bounds each exchange with a server, from connecting to the last byte.</source>
        <extracomment>--help; %1 and %2 the smallest and largest time-out in milliseconds.</extracomment>
        <translation>本次运行的网络超时，%1 到 %2 毫秒：限制与服务器的每次交换，从连接到最后一个字节。</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Write the log lines as plain text to standard error.</source>
        <translation>将日志行以纯文本写到标准错误。</translation>
    </message>
    <message>
        <source>Print the answers exactly as received instead of the shown chunks.</source>
        <translation>按接收到的原样打印应答，而不是显示的分段。</translation>
    </message>
    <message>
        <source>Print the first server smart resolution would ask and the query it would send, the protocol order, and the dates of the server list and of the RDAP bootstrap in use, then exit without network traffic.</source>
        <translation>打印智能解析会询问的第一个服务器及其将发送的查询、协议顺序，以及所用服务器列表和 RDAP 引导数据的日期，然后退出，不产生网络流量。</translation>
    </message>
    <message>
        <source>Print one JSON object: query, chunks (server and lines), log (plain text), result, and the facts read from the answers.</source>
        <translation>打印一个 JSON 对象：query、chunks（服务器和行）、log（纯文本）、result，以及从应答中读取的信息。</translation>
    </message>
    <message>
        <source>Print only the facts read from the answers, as &quot;key: value&quot; lines: availability, registrar, dates, name servers and contacts of a domain; range, name and owner of a network; name and owner of an AS.</source>
        <translation>只打印从应答中读取的信息，每行为“键: 值”：域名的可用性、注册商、日期、域名服务器和联系人；网络的范围、名称和所有者；AS 的名称和所有者。</translation>
    </message>
    <message>
        <source>After the answers, print the synopsis of the query: each section&apos;s title on its own line, followed by its content as text.</source>
        <translation>在应答之后打印查询的概要：每节标题单独一行，后面是其文本内容。</translation>
    </message>
    <message>
        <source>Ask the network even when the answer cache holds an answer young enough.</source>
        <translation>即使应答缓存中有足够新的应答，也访问网络。</translation>
    </message>
    <message>
        <source>Look up every query of FILE (&quot;-&quot; for standard input), one a line; blank lines and lines starting with # are skipped, a query given twice is asked once. Writes one row per query, in the order of the input.</source>
        <translation>查询 FILE 中的每个查询（“-”表示标准输入），每行一个；空行和以 # 开头的行将被跳过，重复的查询只询问一次。按输入顺序为每个查询写一行。</translation>
    </message>
    <message>
        <source>Write the rows of a batch to FILE instead of standard output. When FILE holds rows of the same input already, they are kept and their queries are not asked again. A FIFO or a device is written in place, never replaced.</source>
        <translation>将批量查询的行写到 FILE 而不是标准输出。如果 FILE 中已有同一输入的行，则保留这些行，其查询不再重复询问。FIFO 或设备会就地写入，不会被替换。</translation>
    </message>
    <message>
        <source>Work on the watch list: &quot;add NAME...&quot; and &quot;remove NAME...&quot; (the registered domain of each), &quot;list&quot; (each name with status, registrar, expiry and last check), &quot;check&quot; (asks the names not checked for 12 hours, all with --refresh, and prints each change as &quot;NAME: FIELD: OLD -&gt; NEW&quot; and each name expiring soon), &quot;calendar FILE&quot; (an iCalendar file of the expiry dates), &quot;metrics&quot; (Prometheus&apos;s text format of the expiry dates, for node_exporter&apos;s textfile collector; to --output FILE, written atomically), &quot;set-expiry NAME DATE&quot; (an expiry entered by you where the registry publishes none, YYYY-MM-DD or &quot;none&quot;; the registry&apos;s own date replaces it).</source>
        <translation>操作监控列表：&quot;add NAME...&quot; 和 &quot;remove NAME...&quot;（各名称的注册域名），&quot;list&quot;（每个名称及其状态、注册商、到期日期和上次检查），&quot;check&quot;（检查 12 小时内未检查的名称，使用 --refresh 时检查全部，并将每项变化打印为 &quot;NAME: FIELD: OLD -&gt; NEW&quot;，以及每个即将到期的名称），&quot;calendar FILE&quot;（到期日期的 iCalendar 文件），&quot;metrics&quot;（到期日期的 Prometheus 文本格式，供 node_exporter 的 textfile collector 使用；写到 --output FILE，原子写入），&quot;set-expiry NAME DATE&quot;（在注册局不公布到期日期时由您输入的日期，YYYY-MM-DD 或 &quot;none&quot;；注册局自己的日期会取代它）。</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>Days before its expiry from which a watched name is reported, and the calendar&apos;s alarm (default 30).</source>
        <translation>在到期前多少天开始报告监控的名称，也是日历提醒的天数（默认 30）。</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Rows of a batch as csv (the default) or jsonl; a watch-list check as text (the default), jsonl, or nagios (one monitoring plugin result for every name: the worst state wins, exit 0 to 3; CRITICAL within 7 days or --expiry-days if fewer); a search as text (the default), csv, jsonl or json.</source>
        <translation>批量查询的行格式为 csv（默认）或 jsonl；监控列表检查的格式为 text（默认）、jsonl 或 nagios（所有名称合为一个监控插件结果：取最差状态，退出码 0 到 3；7 天内或 --expiry-days（若更少）内到期为 CRITICAL）；搜索的格式为 text（默认）、csv、jsonl 或 json。</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Lookups of a batch or a watch-list check run at once (default 8).</source>
        <translation>批量查询或监控列表检查中同时进行的查询数（默认 8）。</translation>
    </message>
    <message>
        <source>Milliseconds between two queries of a batch or a watch-list check to one server host (default 1000); the server list may ask more for a server.</source>
        <translation>批量查询或监控列表检查中对同一服务器主机两次查询之间的毫秒数（默认 1000）；服务器列表可能要求对某服务器间隔更长。</translation>
    </message>
    <message>
        <source>Which protocol smart resolution asks first: auto (RDAP first for generic top-level domains and for addresses and AS numbers whose registry runs it, WHOIS first otherwise), whois (WHOIS first), or rdap (RDAP only). Either falls back to the other when it has nothing. The default is the preference, auto unless changed.</source>
        <translation>智能解析首先询问哪种协议：auto（对通用顶级域名，以及注册机构提供 RDAP 的地址和 AS 号，首先使用 RDAP，否则首先使用 WHOIS）、whois（首先使用 WHOIS）或 rdap（仅 RDAP）。一种协议没有结果时会改用另一种。默认值为首选项设置，未更改时为 auto。</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy: socks5://[USER@]HOST:PORT (host names are resolved by the proxy) or http://HOST:PORT (HTTP CONNECT); &quot;none&quot; for none. The default is the preference, else the ALL_PROXY environment variable. USER&apos;s password comes from KESTOVA_PROXY_PASSWORD, else the desktop&apos;s keyring, else the terminal.</source>
        <translation>所有连接都通过此代理：socks5://[USER@]HOST:PORT（主机名由代理解析）或 http://HOST:PORT（HTTP CONNECT）；&quot;none&quot; 表示不使用代理。默认值为首选项设置，否则为 ALL_PROXY 环境变量。USER 的密码取自 KESTOVA_PROXY_PASSWORD，否则取自桌面密钥环，否则在终端中询问。</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>With --watch check: run COMMAND once when the check has something to report, with {&quot;reports&quot;: [...]} (the objects of --format jsonl) on its standard input. COMMAND is split into words as a shell would, but no shell runs it; it is stopped after --on-report-timeout seconds (default 60). A failure is reported; the snapshots stay.</source>
        <translation>与 --watch check 一起使用：检查有内容要报告时运行一次 COMMAND，并将 {&quot;reports&quot;: [...]}（--format jsonl 的对象）传给其标准输入。COMMAND 会像 shell 那样拆分为单词，但不会通过 shell 运行；--on-report-timeout 秒（默认 60）后会被停止。失败会被报告；快照保持不变。</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>Seconds the --on-report command may run, 1 to 3600.</source>
        <translation>--on-report 命令可运行的秒数，1 到 3600。</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Check when NAME expires as a monitoring plugin (exit 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), with options of its own: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; lists them.</source>
        <translation>以监控插件方式检查 NAME 的到期时间（退出码 0 OK、1 WARNING、2 CRITICAL、3 UNKNOWN），有其自己的选项：-w DAYS、-c DAYS、-t SECONDS、--max-age HOURS。&quot;--check-expiry NAME --help&quot; 会列出它们。</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>打印版本并退出。</translation>
    </message>
    <message>
        <source>What to look up.</source>
        <translation>要查询的内容。</translation>
    </message>
    <message>
        <source>--tlds, --prefix, --suffix, --only-available and --no-dns go with --search.</source>
        <translation>--tlds、--prefix、--suffix、--only-available 和 --no-dns 需与 --search 一起使用。</translation>
    </message>
    <message>
        <source>--batch takes its queries from a file, not from the command line.</source>
        <translation>--batch 从文件而不是命令行获取查询。</translation>
    </message>
    <message>
        <source>The batch file name is empty.</source>
        <translation>批量文件名为空。</translation>
    </message>
    <message>
        <source>--batch and --watch cannot be combined.</source>
        <translation>--batch 和 --watch 不能同时使用。</translation>
    </message>
    <message>
        <source>--output goes with --batch or --watch metrics.</source>
        <translation>--output 需与 --batch 或 --watch metrics 一起使用。</translation>
    </message>
    <message>
        <source>The output file name is empty.</source>
        <translation>输出文件名为空。</translation>
    </message>
    <message>
        <source>--watch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--watch 不能与 --raw、--json、--facts、--synopsis 或 --explain 同时使用。</translation>
    </message>
    <message>
        <source>The format of a watch list must be text or jsonl (or nagios for a check).</source>
        <translation>监控列表的格式必须是 text 或 jsonl（检查时也可以是 nagios）。</translation>
    </message>
    <message>
        <source>--expiry-days must be a number of days from 0 to 3650.</source>
        <translation>--expiry-days 必须是 0 到 3650 之间的天数。</translation>
    </message>
    <message>
        <source>--output, --format, --jobs and --interval go with --batch or --watch.</source>
        <translation>--output、--format、--jobs 和 --interval 需与 --batch 或 --watch 一起使用。</translation>
    </message>
    <message>
        <source>--on-report goes with --watch check.</source>
        <translation>--on-report 需与 --watch check 一起使用。</translation>
    </message>
    <message>
        <source>The --on-report command is empty.</source>
        <translation>--on-report 命令为空。</translation>
    </message>
    <message>
        <source>--on-report-timeout must be a number of seconds from 1 to 3600.</source>
        <translation>--on-report-timeout 必须是 1 到 3600 之间的秒数。</translation>
    </message>
    <message>
        <source>--expiry-days goes with --watch.</source>
        <translation>--expiry-days 需与 --watch 一起使用。</translation>
    </message>
    <message>
        <source>--jobs must be a number from 1 to 64.</source>
        <translation>--jobs 必须是 1 到 64 之间的数字。</translation>
    </message>
    <message>
        <source>--interval must be a number of milliseconds from 0 to 3600000.</source>
        <translation>--interval 必须是 0 到 3600000 之间的毫秒数。</translation>
    </message>
    <message>
        <source>--batch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--batch 不能与 --raw、--json、--facts、--synopsis 或 --explain 同时使用。</translation>
    </message>
    <message>
        <source>The format must be csv or jsonl.</source>
        <translation>格式必须是 csv 或 jsonl。</translation>
    </message>
    <message>
        <source>No query given.</source>
        <translation>未给出查询。</translation>
    </message>
    <message>
        <source>One query only; quote a query that holds spaces.</source>
        <translation>只能有一个查询；包含空格的查询请加引号。</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>查询为空。</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>服务器列表文件名为空。</translation>
    </message>
    <message>
        <source>The time-out must be a number of milliseconds from %1 to %2.</source>
        <translation>超时必须是 %1 到 %2 之间的毫秒数。</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol 必须是 auto、whois 或 rdap。</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>代理为空；不使用代理请给出 &quot;none&quot;。</translation>
    </message>
    <message>
        <source>--facts cannot be combined with --raw or --json.</source>
        <translation>--facts 不能与 --raw 或 --json 同时使用。</translation>
    </message>
    <message>
        <source>--explain cannot be combined with --raw, --json, --facts or --synopsis.</source>
        <translation>--explain 不能与 --raw、--json、--facts 或 --synopsis 同时使用。</translation>
    </message>
    <message>
        <source>kestova-whois %1.%2 (build %3)</source>
        <extracomment>--version; %1.%2 the major and minor version, %3 the build number.</extracomment>
        <translation>kestova-whois %1.%2（构建 %3）</translation>
    </message>
    <message>
        <source>--watch %1 takes one name or more.</source>
        <extracomment>%1 the --watch action as typed (add, remove), not translated.</extracomment>
        <translation>--watch %1 需要一个或多个名称。</translation>
    </message>
    <message>
        <source>--watch %1 takes no names.</source>
        <extracomment>%1 the --watch action as typed (list, check), not translated.</extracomment>
        <translation>--watch %1 不接受名称。</translation>
    </message>
    <message>
        <source>--watch set-expiry takes a name and a date (YYYY-MM-DD, or &quot;none&quot;).</source>
        <translation>--watch set-expiry 需要一个名称和一个日期（YYYY-MM-DD 或 &quot;none&quot;）。</translation>
    </message>
    <message>
        <source>--watch calendar takes one file name.</source>
        <translation>--watch calendar 需要一个文件名。</translation>
    </message>
    <message>
        <source>--watch must be add, remove, list, check, calendar, metrics or set-expiry.</source>
        <translation>--watch 必须是 add、remove、list、check、calendar、metrics 或 set-expiry。</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>kestova-whois: cannot write to standard output: %1
</source>
        <translation>kestova-whois: 无法写入标准输出：%1
</translation>
    </message>
</context>
<context>
    <name>DataAgeNote</name>
    <message>
        <source>The RDAP bootstrap in use dates from %1, more than six months ago. &lt;a href=&quot;update&quot;&gt;Update now&lt;/a&gt;</source>
        <extracomment>In the status bar; %1 is a date. The link starts an update of the server list and the RDAP bootstrap.</extracomment>
        <translation>正在使用的 RDAP 引导数据日期为 %1，已超过六个月。&lt;a href=&quot;update&quot;&gt;立即更新&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DataAgeNotice</name>
    <message>
        <source>the RDAP bootstrap in use was published on %1, more than six months ago, so queries may go to registries&apos; old services; Kestova Pro refreshes it from IANA at each start of its window</source>
        <translation>正在使用的 RDAP 引导数据发布于 %1，已超过六个月，因此查询可能会发往注册局的旧服务；Kestova Pro 每次启动窗口时都会从 IANA 刷新它</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialog</name>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>正在查询 DNS MX 记录...</translation>
    </message>
    <message>
        <source>Performing DNS A records lookup...</source>
        <translation>正在查询 DNS A 记录...</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialogClass</name>
    <message>
        <source>DNS query</source>
        <translation>DNS 查询</translation>
    </message>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>正在查询 DNS MX 记录...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ExpiryCheckCommand</name>
    <message>
        <source>no verdict within %1 s</source>
        <translation>%1 秒内没有结论</translation>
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
        <translation>以监控插件（Nagios、Icinga、Centreon 等）的方式检查 NAME 的到期时间：
一行状态，剩余天数作为性能数据，然后是注册商、状态和域名服务器。
退出状态：0 OK，1 WARNING，
2 CRITICAL（名称在临界天数内到期、已过期、可注册、已保留或正在删除），
3 UNKNOWN（查询失败、服务器暂时拒绝、注册局未给出到期日期且未用
--watch set-expiry 输入、超时或用法错误）。</translation>
    </message>
    <message>
        <source>The domain name to check.</source>
        <translation>要检查的域名。</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>WARNING when the name expires within DAYS days (default 30).</source>
        <translation>域名在 DAYS 天内到期时为 WARNING（默认 30）。</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>DAYS</translation>
    </message>
    <message>
        <source>CRITICAL when the name expires within DAYS days (default 7).</source>
        <translation>域名在 DAYS 天内到期时为 CRITICAL（默认 7）。</translation>
    </message>
    <message>
        <source>UNKNOWN when the check has not ended after SECONDS seconds, 1 to 3600 (default 10).</source>
        <translation>检查在 SECONDS 秒后仍未结束时为 UNKNOWN，1 到 3600（默认 10）。</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Use an answer of the answer cache up to HOURS hours old, 0 to 8760 (default 12; 0 always asks the network).</source>
        <translation>使用应答缓存中不超过 HOURS 小时的应答，0 到 8760（默认 12；0 表示总是访问网络）。</translation>
    </message>
    <message>
        <source>HOURS</source>
        <translation>HOURS</translation>
    </message>
    <message>
        <source>Time-out of each exchange with a server, %1 to %2 ms (default: the stored time-out, within -t).</source>
        <translation>与服务器每次交换的超时，%1 到 %2 毫秒（默认：已保存的超时，不超过 -t）。</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>使用此服务器列表文件代替用户的服务器列表。</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none).</source>
        <translation>直接询问此服务器（未指定时使用端口 43）。</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Which protocol to ask first: auto, whois or rdap.</source>
        <translation>首先询问哪种协议：auto、whois 或 rdap。</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy, or &quot;none&quot;.</source>
        <translation>所有连接都通过此代理，或 &quot;none&quot;。</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Write the log lines to standard error.</source>
        <translation>将日志行写到标准错误。</translation>
    </message>
    <message>
        <source>--check-expiry takes one name, given after it.</source>
        <translation>--check-expiry 需要一个名称，放在它后面。</translation>
    </message>
    <message>
        <source>The name to check is empty.</source>
        <translation>要检查的名称为空。</translation>
    </message>
    <message>
        <source>-w must be a number of days from 0 to 3650.</source>
        <translation>-w 必须是 0 到 3650 之间的天数。</translation>
    </message>
    <message>
        <source>-c must be a number of days from 0 to 3650.</source>
        <translation>-c 必须是 0 到 3650 之间的天数。</translation>
    </message>
    <message>
        <source>-t must be a number of seconds from 1 to 3600.</source>
        <translation>-t 必须是 1 到 3600 之间的秒数。</translation>
    </message>
    <message>
        <source>--max-age must be a number of hours from 0 to 8760.</source>
        <translation>--max-age 必须是 0 到 8760 之间的小时数。</translation>
    </message>
    <message>
        <source>--exchange-timeout must be a number of milliseconds from %1 to %2.</source>
        <translation>--exchange-timeout 必须是 %1 到 %2 之间的毫秒数。</translation>
    </message>
    <message>
        <source>-c (%1 days) must not exceed -w (%2 days).</source>
        <translation>-c（%1 天）不能超过 -w（%2 天）。</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>服务器列表文件名为空。</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol 必须是 auto、whois 或 rdap。</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>代理为空；不使用代理请给出 &quot;none&quot;。</translation>
    </message>
</context>
<context>
    <name>ExpiryDistance</name>
    <message>
        <source>1 year</source>
        <extracomment>How far off a date is, shown in brackets after it, e.g. &quot;13.08.2029 (2 years)&quot;.</extracomment>
        <translation>1 年</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 个月</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 天</translation>
    </message>
    <message>
        <source>expires today</source>
        <translation>今天到期</translation>
    </message>
    <message>
        <source>in %1</source>
        <extracomment>How far away an expiry is; %1 a span such as &quot;3 months&quot; or &quot;1 year&quot;.</extracomment>
        <translation>%1后</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <extracomment>How long ago a name expired; %1 a span such as &quot;3 days&quot;.</extracomment>
        <translation>%1前已过期</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n 年</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n 个月</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExpiryVerdict</name>
    <message>
        <source>1 day</source>
        <extracomment>How far off an expiry is, in the monitoring plugin&apos;s status line.</extracomment>
        <translation>1 天</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry says it is available</source>
        <extracomment>Monitoring summary; %1 a domain name.</extracomment>
        <translation>%1 未注册：注册局表示可以注册</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry reserves or blocks it</source>
        <translation>%1 未注册：注册局保留或封锁了它</translation>
    </message>
    <message>
        <source>%1 was not checked: a server refused to answer for now (%2)</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 the server&apos;s reason.</extracomment>
        <translation>%1 未检查：服务器暂时拒绝应答（%2）</translation>
    </message>
    <message>
        <source>%1 was not checked: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the lookup failed.</extracomment>
        <translation>%1 未检查：%2</translation>
    </message>
    <message>
        <source>%1 cannot be looked up: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the query is refused.</extracomment>
        <translation>无法查询 %1：%2</translation>
    </message>
    <message>
        <source>%1 was not checked: the lookup ran out of time</source>
        <translation>%1 未检查：查询超时</translation>
    </message>
    <message>
        <source>%1 is special-use, without a registration</source>
        <translation>%1 是特殊用途名称，没有注册</translation>
    </message>
    <message>
        <source>%1 was not checked: no server answers for its zone</source>
        <translation>%1 未检查：没有服务器为其区域应答</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <extracomment>Lines of the monitoring plugin&apos;s long output: the registrar, the statuses as the registry names them, the name servers.</extracomment>
        <translation>注册商：%1</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>未给出</translation>
    </message>
    <message>
        <source>Name servers: %1</source>
        <translation>域名服务器：%1</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>未给出</translation>
    </message>
    <message>
        <source>, registrar %1</source>
        <extracomment>Appended to a monitoring summary; %1 the registrar&apos;s name.</extracomment>
        <translation>，注册商 %1</translation>
    </message>
    <message>
        <source>%1 is being deleted by its registry (%2)%3</source>
        <extracomment>Monitoring summary; %1 a domain, %2 its EPP statuses, %3 &quot;, registrar NAME&quot; or nothing.</extracomment>
        <translation>%1 正被其注册局删除（%2）%3</translation>
    </message>
    <message>
        <source>%1: the registry withholds the expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1：注册局隐藏了到期日期，也没有用 --watch set-expiry 输入</translation>
    </message>
    <message>
        <source>%1: the answer gives no expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1：应答中没有到期日期，也没有用 --watch set-expiry 输入</translation>
    </message>
    <message>
        <source>, entered by you</source>
        <translation>，由您输入</translation>
    </message>
    <message>
        <source>%1 expired %2 (%3 ago%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;3 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>%1 已于 %2 过期（%3前%4）</translation>
    </message>
    <message>
        <source>%1 expires %2 (%3%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;30 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>%1 将于 %2 到期（%3%4）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why there is no verdict.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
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
        <translation>kestova-whois: 没有服务器为 %1 应答
</translation>
    </message>
</context>
<context>
    <name>FactsCard</name>
    <message>
        <source>Show or hide the facts</source>
        <translation>显示或隐藏信息</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>监控</translation>
    </message>
    <message>
        <source>Add this domain to the watch list</source>
        <translation>将此域名加入监控列表</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>注册商</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>域名服务器</translation>
    </message>
    <message>
        <source>Abuse contact</source>
        <translation>滥用投诉联系人</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>Tool tip of the copy button beside a fact; %1 the fact&apos;s title, e.g. Registrar.</extracomment>
        <translation>复制%1</translation>
    </message>
    <message>
        <source>withheld</source>
        <translation>已隐藏</translation>
    </message>
    <message>
        <source>%1 is available: no one has registered this name.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>%1 可以注册：没有人注册过此名称。</translation>
    </message>
    <message>
        <source>%1 is reserved: the registry keeps it, blocks it or sells it apart.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>%1 已保留：注册局保留、封锁或单独出售它。</translation>
    </message>
    <message>
        <source>This registration expired on %1.</source>
        <extracomment>Notice on the facts card; %1 the expiry date in the locale&apos;s short format.</extracomment>
        <translation>此注册已于 %1 过期。</translation>
    </message>
    <message>
        <source>This registration expires today.</source>
        <translation>此注册今天到期。</translation>
    </message>
    <message>
        <source>This registration expires tomorrow.</source>
        <translation>此注册明天到期。</translation>
    </message>
    <message numerus="yes">
        <source>This registration expires in %n days.</source>
        <translation>
            <numerusform>此注册将在 %n 天后到期。</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer came unencrypted, over plain HTTP.</source>
        <translation>应答未加密，通过明文 HTTP 传输。</translation>
    </message>
</context>
<context>
    <name>InputValidator</name>
    <message>
        <source>The query holds the control character U+%1; a query is one line of printable text.</source>
        <translation>查询包含控制字符 U+%1；查询应为一行可打印文本。</translation>
    </message>
    <message>
        <source>%1 is not an IPv4 address: %2 is above 255.</source>
        <extracomment>%1 the query as typed, %2 the part of it above 255.</extracomment>
        <translation>%1 不是 IPv4 地址：%2 大于 255。</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 32 bits of an IPv4 address.</source>
        <translation>前缀长度 /%1 超出了 IPv4 地址的 32 位。</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 128 bits of an IPv6 address.</source>
        <translation>前缀长度 /%1 超出了 IPv6 地址的 128 位。</translation>
    </message>
    <message>
        <source>%1 is beyond the largest AS number, 4294967295.</source>
        <translation>%1 超出了最大的 AS 号 4294967295。</translation>
    </message>
    <message>
        <source>%1 is not an AS number: each half of the dotted form is at most 65535.</source>
        <translation>%1 不是 AS 号：点分形式的每一半最大为 65535。</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; is %2 octets long; a domain label has at most 63.</source>
        <translation>标签“%1”长 %2 个八位组；域名标签最多 63 个。</translation>
    </message>
    <message>
        <source>The name is %1 octets long; a domain name has at most 253.</source>
        <translation>名称长 %1 个八位组；域名最多 253 个。</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>查询为空。</translation>
    </message>
</context>
<context>
    <name>KeyringSecretStore</name>
    <message>
        <source>the keyring did not answer</source>
        <translation>密钥环没有响应</translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>System default</source>
        <extracomment>The first choice of the Language chooser in Preferences &gt; Appearance: the language the desktop is set to.</extracomment>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language changes at the next start of Kestova Pro.</source>
        <translation>语言将在下次启动 Kestova Pro 时更改。</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <extracomment>Label of the chooser of the window&apos;s language in Preferences &gt; Appearance.</extracomment>
        <translation>语言(&amp;L)：</translation>
    </message>
</context>
<context>
    <name>LogEventText</name>
    <message>
        <source>Query %1 was changed to %2</source>
        <translation>查询 %1 已改为 %2</translation>
    </message>
    <message>
        <source>Starting whois request: host=%1, port=%2, query=%3</source>
        <translation>开始 WHOIS 请求：主机=%1，端口=%2，查询=%3</translation>
    </message>
    <message>
        <source>Request completed succesfully</source>
        <translation>请求成功完成</translation>
    </message>
    <message>
        <source>Starting smart whois request: query=%1</source>
        <translation>开始智能 WHOIS 请求：查询=%1</translation>
    </message>
    <message>
        <source>Starting %1 request: host=%2, port=%3, query=%4</source>
        <translation>开始 %1 请求：主机=%2，端口=%3，查询=%4</translation>
    </message>
    <message>
        <source>Socket error: %1</source>
        <translation>套接字错误：%1</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 lines were kept</source>
        <translation>应答已截断：只保留了前 %1 行</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 bytes were kept</source>
        <translation>应答已截断：只保留了前 %1 字节</translation>
    </message>
    <message>
        <source>Answer cut: the server had not finished it within the time-out of %1 seconds</source>
        <translation>应答已截断：服务器未在 %1 秒的超时内发送完毕</translation>
    </message>
    <message>
        <source>The gateway redirected to %1; redirects are not followed, so the gateway&apos;s own page is shown</source>
        <translation>网关重定向到 %1；不跟随重定向，因此显示网关自己的页面</translation>
    </message>
    <message>
        <source>Sorry, CIDR part will be removed from query</source>
        <translation>查询中的 CIDR 部分将被删除</translation>
    </message>
    <message>
        <source>Removing ASN prefix, will re-add as necessary</source>
        <translation>删除 ASN 前缀，必要时会重新添加</translation>
    </message>
    <message>
        <source>International domain name %1 will be asked as %2</source>
        <translation>国际化域名 %1 将以 %2 查询</translation>
    </message>
    <message>
        <source>International domain name %1 has no ASCII form; it is asked as typed</source>
        <translation>国际化域名 %1 没有 ASCII 形式；按输入原样查询</translation>
    </message>
    <message>
        <source>Asking for %1, the registered domain of %2</source>
        <translation>正在查询 %1，即 %2 的注册域名</translation>
    </message>
    <message>
        <source>Unable to determine how to handle request</source>
        <translation>无法确定如何处理该请求</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>未找到记录。</translation>
    </message>
    <message>
        <source>%1 does not serve this query (&quot;%2&quot;); that is no answer</source>
        <translation>%1 不处理此查询（“%2”）；这不是应答</translation>
    </message>
    <message>
        <source>Trying to remove left part of domain name</source>
        <translation>尝试删除域名的左侧部分</translation>
    </message>
    <message>
        <source>RDAP not asked: no registry holds %1</source>
        <translation>未询问 RDAP：没有注册机构负责 %1</translation>
    </message>
    <message>
        <source>Asking RDAP for %1</source>
        <translation>正在向 RDAP 查询 %1</translation>
    </message>
    <message>
        <source>Protocol for %1: %2</source>
        <translation>%1 的协议：%2</translation>
    </message>
    <message>
        <source>%1 had nothing for this query; asking %2</source>
        <translation>%1 对此查询没有结果；改为询问 %2</translation>
    </message>
    <message>
        <source>%1 failed: %2; asking %3</source>
        <translation>%1 失败：%2；改为询问 %3</translation>
    </message>
    <message>
        <source>Querying fallback server %1</source>
        <translation>正在查询备用服务器 %1</translation>
    </message>
    <message>
        <source>Ambiguous query: %1</source>
        <translation>查询不明确：%1</translation>
    </message>
    <message>
        <source>Trash pattern %1 is too costly on this answer; what it would remove is kept</source>
        <translation>清理模式 %1 对此应答开销过大；保留它本会删除的内容</translation>
    </message>
    <message>
        <source>Trash removal stopped after %1 seconds; the rest of the answer is kept as it came</source>
        <translation>清理在 %1 秒后停止；应答的其余部分保持原样</translation>
    </message>
    <message>
        <source>The trash patterns of %1 would remove every record line of this answer; it is shown unfiltered</source>
        <translation>%1 的清理模式会删除此应答的所有记录行；显示未过滤的应答</translation>
    </message>
    <message>
        <source>Referral pattern %1 is too costly on this answer and was not used for the rest of it</source>
        <translation>引用模式 %1 对此应答开销过大，未用于应答的其余部分</translation>
    </message>
    <message>
        <source>Referral search stopped after %1 seconds: the referral patterns are too slow on this answer</source>
        <translation>引用搜索在 %1 秒后停止：引用模式对此应答太慢</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: that server was already asked</source>
        <translation>未跟随到 %1 的引用：已询问过该服务器</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: a request follows at most %n referrals</source>
        <translation>未跟随到 %1 的引用：一个请求最多跟随 %n 次引用</translation>
    </message>
    <message>
        <source>Referral found: %1</source>
        <translation>发现引用：%1</translation>
    </message>
    <message>
        <source>Disambiguation request for %1 not made: requests nest at most %n deep</source>
        <translation>未对 %1 发出消歧请求：请求最多嵌套 %n 层</translation>
    </message>
    <message>
        <source>Disambiguation request...</source>
        <translation>消歧请求...</translation>
    </message>
    <message>
        <source>RDAP bootstrap names %1 for %2</source>
        <translation>RDAP 引导数据为 %2 指定了 %1</translation>
    </message>
    <message>
        <source>No RDAP service known for %1; asking the redirect service %2</source>
        <translation>不知道 %1 的 RDAP 服务；改为询问重定向服务 %2</translation>
    </message>
    <message>
        <source>No RDAP service known for %1</source>
        <translation>不知道 %1 的 RDAP 服务</translation>
    </message>
    <message>
        <source>RDAP redirect to %1</source>
        <translation>RDAP 重定向到 %1</translation>
    </message>
    <message>
        <source>RDAP answer of %1 cut at its size limit and not shown</source>
        <translation>%1 的 RDAP 应答超出大小限制被截断，未显示</translation>
    </message>
    <message>
        <source>RDAP service answered with HTTP status %1</source>
        <translation>RDAP 服务返回 HTTP 状态 %1</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 and asks to come back in %3 s; waiting, then asking again</source>
        <translation>%1 返回 HTTP %2，要求 %3 秒后再来；等待后重新询问</translation>
    </message>
    <message>
        <source>%1 refuses to answer for now (HTTP %2, a rate limit)</source>
        <translation>%1 暂时拒绝应答（HTTP %2，频率限制）</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Registrar link %1 not followed: %2</source>
        <translation>未跟随注册商链接 %1：%2</translation>
    </message>
    <message>
        <source>Registrar RDAP record: %1</source>
        <translation>注册商 RDAP 记录：%1</translation>
    </message>
    <message>
        <source>Registrar RDAP record not read: %1</source>
        <translation>未读取注册商 RDAP 记录：%1</translation>
    </message>
    <message>
        <source>Query refused, nothing was sent: %1</source>
        <translation>查询被拒绝，未发送任何内容：%1</translation>
    </message>
    <message>
        <source>Answered without a server: %1</source>
        <translation>未经服务器应答：%1</translation>
    </message>
    <message>
        <source>AS number %1 will be asked as AS%2</source>
        <translation>AS 号 %1 将以 AS%2 查询</translation>
    </message>
    <message>
        <source>Request stopped</source>
        <translation>请求已停止</translation>
    </message>
    <message>
        <source>Answer to %1 taken from the cache: fetched %2 ago, at %3; nothing was sent</source>
        <translation>%1 的应答取自缓存：获取于 %2前（%3）；未发送任何内容</translation>
    </message>
    <message>
        <source>No stored answer to %1; nothing was sent</source>
        <translation>没有 %1 的已存应答；未发送任何内容</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: %2</source>
        <translation>未跟随到 %1 的引用：%2</translation>
    </message>
    <message>
        <source>Redirect refused: from %1 to %2: %3</source>
        <translation>重定向被拒绝：从 %1 到 %2：%3</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2: the service is unavailable for now</source>
        <translation>%1 返回 HTTP %2：服务暂时不可用</translation>
    </message>
    <message>
        <source>%1 cannot be reached over HTTPS (%2); asking it over plain HTTP: the answer comes unencrypted</source>
        <translation>无法通过 HTTPS 访问 %1（%2）；改用明文 HTTP 询问：应答将不加密</translation>
    </message>
    <message>
        <source>1 second</source>
        <extracomment>A span of time in the log, e.g. how long a server asked to be left alone.</extracomment>
        <translation>1 秒</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hours</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LookupForm</name>
    <message>
        <source>The synopsis asks the network, so it is not made for an answer reopened from the history.</source>
        <translation>概要需要访问网络，因此不会为从历史记录重新打开的应答生成概要。</translation>
    </message>
    <message>
        <source>─── %1 ───</source>
        <extracomment>Line between two servers&apos; answers in the Raw view; %1 the server&apos;s host name.</extracomment>
        <translation>─── %1 ───</translation>
    </message>
    <message>
        <source>Answer cut</source>
        <translation>应答已截断</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>执行跟踪时将生成概要。</translation>
    </message>
</context>
<context>
    <name>LookupFormClass</name>
    <message>
        <source>Smart (Automatic)</source>
        <translation>智能（自动）</translation>
    </message>
    <message>
        <source>LookupForm</source>
        <translation>LookupForm</translation>
    </message>
    <message>
        <source>WhoIs:</source>
        <translation>WhoIs：</translation>
    </message>
    <message>
        <source>A domain, an IP address, an AS number, a handle, an e-mail or a web address</source>
        <translation>域名、IP 地址、AS 号、句柄、电子邮件地址或网址</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>The server to ask, or Smart (Automatic) to find it</source>
        <translation>要查询的服务器，或选择“智能（自动）”自动查找</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>WhoIs</source>
        <translation>WhoIs</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>应答</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>原始</translation>
    </message>
    <message>
        <source>Raw answer</source>
        <translation>原始应答</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>摘要</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>日志</translation>
    </message>
</context>
<context>
    <name>LookupJudge</name>
    <message>
        <source>HTTP status %1</source>
        <extracomment>Why an RDAP lookup failed; %1 the HTTP status code, a number.</extracomment>
        <translation>HTTP 状态 %1</translation>
    </message>
    <message>
        <source>Stopped before it was done</source>
        <translation>在完成前已停止</translation>
    </message>
    <message>
        <source>%1 answered that the service is unavailable for now</source>
        <translation>%1 回复服务暂时不可用</translation>
    </message>
    <message>
        <source>%1 refused to answer for now (a rate limit or quota)</source>
        <translation>%1 暂时拒绝应答（频率限制或配额）</translation>
    </message>
    <message>
        <source>No server answers for this query</source>
        <translation>没有服务器应答此查询</translation>
    </message>
    <message>
        <source>No records found</source>
        <translation>未找到记录</translation>
    </message>
    <message>
        <source>The answer was cut before its end: the time-out or a size limit ended it</source>
        <translation>应答在结束前被截断：超时或大小限制使其中止</translation>
    </message>
</context>
<context>
    <name>LookupPreferences</name>
    <message>
        <source>Automatic: RDAP first where registries must run it</source>
        <translation>自动：在注册局必须提供 RDAP 的地方首先使用 RDAP</translation>
    </message>
    <message>
        <source>WHOIS first, then RDAP</source>
        <translation>先 WHOIS，后 RDAP</translation>
    </message>
    <message>
        <source>RDAP only</source>
        <translation>仅 RDAP</translation>
    </message>
    <message>
        <source>Automatic asks RDAP first for generic top-level domains and for addresses and AS numbers, WHOIS first for country codes; either turns to the other when it has nothing.</source>
        <translation>自动模式对通用顶级域名以及地址和 AS 号首先询问 RDAP，对国家和地区顶级域名首先询问 WHOIS；一种没有结果时会改用另一种。</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>不使用代理</translation>
    </message>
    <message>
        <source>SOCKS5 (host names resolved by the proxy)</source>
        <translation>SOCKS5（主机名由代理解析）</translation>
    </message>
    <message>
        <source>HTTP CONNECT</source>
        <translation>HTTP CONNECT</translation>
    </message>
    <message>
        <source>&amp;Protocol:</source>
        <translation>协议(&amp;P)：</translation>
    </message>
    <message>
        <source>P&amp;roxy:</source>
        <translation>代理(&amp;R)：</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>主机(&amp;H)：</translation>
    </message>
    <message>
        <source>P&amp;ort:</source>
        <translation>端口(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>用户名(&amp;U)：</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>密码(&amp;W)：</translation>
    </message>
    <message>
        <source>A proxy needs the name or address of its host.</source>
        <translation>代理需要其主机的名称或地址。</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>代理密码</translation>
    </message>
</context>
<context>
    <name>LookupReport</name>
    <message>
        <source>[the answer was cut before its end: the time-out or a size limit ended it]</source>
        <translation>[应答在结束前被截断：超时或大小限制使其中止]</translation>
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
        <translation>kestova-whois: %1；请稍后再试
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: no server answers for this query; name one with -s
</source>
        <extracomment>Standard error; %1 the query as typed. -s is the option, not translated.</extracomment>
        <translation>kestova-whois: %1：没有服务器应答此查询；请用 -s 指定一个
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: available: the registry holds no such name
</source>
        <translation>kestova-whois: %1：可以注册：注册局没有此名称
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: reserved: the registry withholds the name
</source>
        <translation>kestova-whois: %1：已保留：注册局保留了此名称
</translation>
    </message>
</context>
<context>
    <name>LookupVerdictText</name>
    <message>
        <source>Answered</source>
        <extracomment>The status bar after a lookup; %1 the host name of the server that answered.</extracomment>
        <translation>已应答</translation>
    </message>
    <message>
        <source>Answered by %1</source>
        <translation>由 %1 应答</translation>
    </message>
    <message>
        <source>No match: %1</source>
        <extracomment>The status bar after a lookup; %1 the registry&apos;s words or &quot;the registry holds no such name&quot;.</extracomment>
        <translation>无匹配：%1</translation>
    </message>
    <message>
        <source>the registry holds no such name</source>
        <translation>注册局没有此名称</translation>
    </message>
    <message>
        <source>Reserved: the registry withholds the name</source>
        <translation>已保留：注册局保留了此名称</translation>
    </message>
    <message>
        <source>Answered locally: special-use space, nobody was asked</source>
        <translation>本地应答：特殊用途地址空间，未询问任何服务器</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The status bar after a lookup; %1 why it failed, e.g. &quot;whois.example: host not found&quot;.</extracomment>
        <translation>失败：%1</translation>
    </message>
    <message>
        <source>No service: no server answers for this query</source>
        <translation>无服务：没有服务器应答此查询</translation>
    </message>
    <message>
        <source>Refused for now: %1</source>
        <extracomment>The status bar after a lookup; %1 the server&apos;s words or the reason it refused (a rate limit).</extracomment>
        <translation>暂时被拒绝：%1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <extracomment>The status bar; %1 why the query was not sent (e.g. it is no valid name).</extracomment>
        <translation>未发送：%1</translation>
    </message>
    <message>
        <source>%1 (a stored answer)</source>
        <extracomment>The status bar when the answer came from the store; %1 one of the lines above.</extracomment>
        <translation>%1（已存应答）</translation>
    </message>
    <message>
        <source>The answer above was cut before its end: the time-out or a size limit ended it.</source>
        <translation>上面的应答在结束前被截断：超时或大小限制使其中止。</translation>
    </message>
    <message>
        <source>No match: %1.</source>
        <translation>无匹配：%1。</translation>
    </message>
    <message>
        <source>the registry holds no such name or object</source>
        <translation>注册局没有此名称或对象</translation>
    </message>
    <message>
        <source>The registry withholds this name: it is reserved, blocked or premium.</source>
        <translation>注册局保留了此名称：它被保留、封锁或属于溢价域名。</translation>
    </message>
    <message>
        <source>No answer came.</source>
        <translation>没有收到应答。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>Check the network connection, the proxy settings, and whether the server is up, then try again.</source>
        <translation>请检查网络连接、代理设置以及服务器是否正常运行，然后重试。</translation>
    </message>
    <message>
        <source>No server answers for this query: the server list names none for it.</source>
        <translation>没有服务器应答此查询：服务器列表中没有为它指定服务器。</translation>
    </message>
    <message>
        <source>Choose a server in the Server box, or set a fallback server in the preferences.</source>
        <translation>请在“服务器”框中选择一个服务器，或在首选项中设置备用服务器。</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <translation>无应答：%1。</translation>
    </message>
    <message>
        <source>The server limits how often it may be asked. Try again in a few minutes.</source>
        <translation>服务器限制了查询频率。请几分钟后再试。</translation>
    </message>
    <message>
        <source>The lookup was stopped before an answer came.</source>
        <translation>查询在收到应答前已停止。</translation>
    </message>
    <message>
        <source>The query was not sent: %1</source>
        <translation>查询未发送：%1</translation>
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
        <translation>最近的查询(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Watch List</source>
        <translation>监控列表(&amp;W)</translation>
    </message>
    <message>
        <source>Follow domain names: changes, expiries, a calendar of renewals</source>
        <translation>关注域名：变化、到期、续费日历</translation>
    </message>
    <message>
        <source>&amp;Name Search</source>
        <translation>名称搜索(&amp;N)</translation>
    </message>
    <message>
        <source>Under which endings is a name still free?</source>
        <translation>一个名称在哪些后缀下仍可注册？</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>隐藏工具栏文字</translation>
    </message>
    <message>
        <source>Show Toolbar Text</source>
        <translation>显示工具栏文字</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Do you want to download version %1 ?</source>
        <extracomment>Asked when a newer version is out; %1 its version number, e.g. 2.1.5.</extracomment>
        <translation>Kestova 有新版本可用。
是否下载版本 %1？</translation>
    </message>
    <message>
        <source>No queries yet</source>
        <translation>还没有查询</translation>
    </message>
    <message>
        <source>%1 - %2 - %3, %4</source>
        <extracomment>An entry of File &gt; Recent Queries: %1 the query, %2 the server asked (or Smart), %3 the lookup&apos;s status, %4 the date and time it ran.</extracomment>
        <translation>%1 - %2 - %3, %4</translation>
    </message>
    <message>
        <source>%1 is watched already.</source>
        <extracomment>Status bar after Watch on the facts card; %1 a domain name.</extracomment>
        <translation>%1 已在监控中。</translation>
    </message>
    <message>
        <source>%1 is on the watch list.</source>
        <translation>%1 已加入监控列表。</translation>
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
        <translation>状态</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>窗口(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>新建窗口(&amp;N)</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stop the running request</source>
        <translation>停止正在进行的查询</translation>
    </message>
    <message>
        <source>&amp;Batch Lookup...</source>
        <translation>批量查询(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Save Result...</source>
        <translation>保存结果(&amp;S)...</translation>
    </message>
    <message>
        <source>Page Setup...</source>
        <translation>页面设置...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Clear Answer</source>
        <translation>清除应答</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>清除日志</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>首选项...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>关于...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>检查更新(&amp;U)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>隐藏工具栏文字</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
</context>
<context>
    <name>NameSearch</name>
    <message>
        <source>The name has name servers in the DNS</source>
        <translation>该名称在 DNS 中有域名服务器</translation>
    </message>
    <message>
        <source>The DNS gave no answer</source>
        <translation>DNS 没有应答</translation>
    </message>
</context>
<context>
    <name>NameSearchTableModel</name>
    <message>
        <source>Available</source>
        <translation>可注册</translation>
    </message>
    <message>
        <source>Registered (DNS)</source>
        <translation>已注册 (DNS)</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>已注册</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>已保留</translation>
    </message>
    <message>
        <source>No service</source>
        <translation>无服务</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>未知：暂时被拒绝</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>已停止</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>结论</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>注册商</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>到期</translation>
    </message>
</context>
<context>
    <name>NameSearchWindow</name>
    <message>
        <source>Name Search</source>
        <translation>名称搜索</translation>
    </message>
    <message>
        <source>One name or several, separated by commas</source>
        <translation>一个或多个名称，以逗号分隔</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>A set of TLDs, or your own list such as com,net,org</source>
        <translation>一组顶级域名，或您自己的列表，例如 com,net,org</translation>
    </message>
    <message>
        <source>&amp;TLDs:</source>
        <translation>顶级域名(&amp;T)：</translation>
    </message>
    <message>
        <source>Prefixes, as in get,try</source>
        <translation>前缀，例如 get,try</translation>
    </message>
    <message>
        <source>Suffixes, as in hub,ly</source>
        <translation>后缀，例如 hub,ly</translation>
    </message>
    <message>
        <source>Also:</source>
        <translation>另外：</translation>
    </message>
    <message>
        <source>Ask the &amp;DNS first</source>
        <translation>先询问 &amp;DNS</translation>
    </message>
    <message>
        <source>A name with name servers in the DNS is registered; its registry is not asked</source>
        <translation>在 DNS 中有域名服务器的名称视为已注册；不询问其注册局</translation>
    </message>
    <message>
        <source>Only a&amp;vailable</source>
        <translation>仅显示可注册(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>搜索(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>导出为 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Type a name to search.</source>
        <translation>请输入要搜索的名称。</translation>
    </message>
    <message>
        <source>No TLD to search: %1 names none.</source>
        <extracomment>Status of Name Search; %1 the preset or list the user typed.</extracomment>
        <translation>没有要搜索的顶级域名：%1 中没有。</translation>
    </message>
    <message>
        <source>Export the Names</source>
        <translation>导出名称</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n names, %2 available</source>
        <extracomment>Status of a running Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>已检查 %1/%n 个名称，%2 个可注册</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n names, %2 available</source>
        <extracomment>Status of a stopped Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>已停止：已检查 %1/%n 个名称，%2 个可注册</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names, %1 available</source>
        <extracomment>Status after a Name Search; %n names checked, %1 available ones.</extracomment>
        <translation>
            <numerusform>%n 个名称，%1 个可注册</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>PreferencesDialog</name>
    <message>
        <source>Lookups</source>
        <translation>查询</translation>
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
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Forget every query in the history, and the answers kept for them?</source>
        <translation>忘记历史记录中的所有查询及为其保存的应答吗？</translation>
    </message>
    <message>
        <source>History Cleared</source>
        <translation>历史记录已清除</translation>
    </message>
    <message>
        <source>History Not Cleared</source>
        <translation>历史记录未清除</translation>
    </message>
    <message>
        <source>&amp;Report command of watch list checks:</source>
        <translation>监控列表检查的报告命令(&amp;R)：</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Run after each check of the Watch List window that has something to report, with the reports as JSON ({&quot;reports&quot;: [...]}) on its standard input. Words are split as a shell would, but no shell runs it.</source>
        <extracomment>Tool tip of the report command field; the JSON key &quot;reports&quot; stays as it is.</extracomment>
        <translation>“监控列表”窗口的每次检查有内容需要报告时运行，报告以 JSON（{&quot;reports&quot;: [...]}）形式传入其标准输入。命令按 shell 的方式拆分单词，但不会运行 shell。</translation>
    </message>
</context>
<context>
    <name>PreferencesDialogClass</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Preference pages</source>
        <translation>首选项页面</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Enable automatic update check at startup</source>
        <translation>启动时自动检查更新</translation>
    </message>
    <message>
        <source>Server timeout:</source>
        <translation>服务器超时：</translation>
    </message>
    <message>
        <source>Server timeout in seconds</source>
        <translation>服务器超时（秒）</translation>
    </message>
    <message>
        <source>s</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Answer again from the cache for:</source>
        <translation>从缓存重用应答的时长：</translation>
    </message>
    <message>
        <source>How long an answer is given again without asking the server; 0 turns the cache off. Shift with Go always asks the server.</source>
        <translation>在此时长内再次给出应答而不询问服务器；0 表示关闭缓存。按住 Shift 点击“查询”总是询问服务器。</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Forgets the queries run so far and the answers stored for them.</source>
        <translation>清除迄今为止运行过的查询及为其保存的应答。</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Server Response Header:</source>
        <translation>服务器应答标头：</translation>
    </message>
    <message>
        <source>Server response header text colour</source>
        <translation>服务器应答标头文字颜色</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>文字颜色</translation>
    </message>
    <message>
        <source>Server response header background colour</source>
        <translation>服务器应答标头背景颜色</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>背景颜色</translation>
    </message>
    <message>
        <source>Server response header font</source>
        <translation>服务器应答标头字体</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Server response header example</source>
        <translation>服务器应答标头示例</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>示例</translation>
    </message>
    <message>
        <source>Server Response Content:</source>
        <translation>服务器应答内容：</translation>
    </message>
    <message>
        <source>Server response content text colour</source>
        <translation>服务器应答内容文字颜色</translation>
    </message>
    <message>
        <source>Server response content background colour</source>
        <translation>服务器应答内容背景颜色</translation>
    </message>
    <message>
        <source>Server response content font</source>
        <translation>服务器应答内容字体</translation>
    </message>
    <message>
        <source>Server response content example</source>
        <translation>服务器应答内容示例</translation>
    </message>
    <message>
        <source>Log Information Message:</source>
        <translation>日志信息消息：</translation>
    </message>
    <message>
        <source>Log information message colour</source>
        <translation>日志信息消息颜色</translation>
    </message>
    <message>
        <source>Log information message font</source>
        <translation>日志信息消息字体</translation>
    </message>
    <message>
        <source>Log information message example</source>
        <translation>日志信息消息示例</translation>
    </message>
    <message>
        <source>Log Warnings:</source>
        <translation>日志警告：</translation>
    </message>
    <message>
        <source>Log warning colour</source>
        <translation>日志警告颜色</translation>
    </message>
    <message>
        <source>Log warning font</source>
        <translation>日志警告字体</translation>
    </message>
    <message>
        <source>Log warning example</source>
        <translation>日志警告示例</translation>
    </message>
    <message>
        <source>Log Error Messages:</source>
        <translation>日志错误消息：</translation>
    </message>
    <message>
        <source>Log error message colour</source>
        <translation>日志错误消息颜色</translation>
    </message>
    <message>
        <source>Log error message font</source>
        <translation>日志错误消息字体</translation>
    </message>
    <message>
        <source>Log error message example</source>
        <translation>日志错误消息示例</translation>
    </message>
    <message>
        <source>WhoIs Servers</source>
        <translation>WhoIs 服务器</translation>
    </message>
    <message>
        <source>Current WhoIs Servers Configuration Date:</source>
        <translation>当前 WhoIs 服务器配置日期：</translation>
    </message>
    <message>
        <source>Current WhoIs servers configuration date</source>
        <translation>当前 WhoIs 服务器配置日期</translation>
    </message>
    <message>
        <source>Fallback WhoIs Server:</source>
        <translation>备用 WhoIs 服务器：</translation>
    </message>
    <message>
        <source>Fallback WhoIs server</source>
        <translation>备用 WhoIs 服务器</translation>
    </message>
    <message>
        <source>Use fallback server exclusively</source>
        <translation>仅使用备用服务器</translation>
    </message>
    <message>
        <source>Start Configuration Update</source>
        <translation>开始更新配置</translation>
    </message>
</context>
<context>
    <name>ProtocolOrder</name>
    <message>
        <source>RDAP only, although WHOIS was chosen: the registry of .%1 runs no WHOIS service</source>
        <translation>仅 RDAP，尽管选择了 WHOIS：.%1 的注册局不提供 WHOIS 服务</translation>
    </message>
    <message>
        <source>RDAP only: the registry of .%1 runs no WHOIS service</source>
        <translation>仅 RDAP：.%1 的注册局不提供 WHOIS 服务</translation>
    </message>
    <message>
        <source>RDAP only, as chosen</source>
        <translation>仅 RDAP，按所选</translation>
    </message>
    <message>
        <source>WHOIS first: .%1 is a country-code top-level domain</source>
        <extracomment>Log line; %1 a top-level domain without its dot, e.g. &quot;de&quot;.</extracomment>
        <translation>先 WHOIS：.%1 是国家和地区顶级域名</translation>
    </message>
    <message>
        <source>RDAP first: .%1 is a generic top-level domain with an RDAP service</source>
        <translation>先 RDAP：.%1 是提供 RDAP 服务的通用顶级域名</translation>
    </message>
    <message>
        <source>RDAP first: its regional registry has an RDAP service</source>
        <translation>先 RDAP：其区域注册机构提供 RDAP 服务</translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy %1 is neither socks5://host:port nor http://host:port.</source>
        <extracomment>%1 the proxy as the user gave it. socks5://host:port and http://host:port are forms to keep.</extracomment>
        <translation>代理 %1 既不是 socks5://host:port 也不是 http://host:port。</translation>
    </message>
    <message>
        <source>The proxy %1 names no host.</source>
        <translation>代理 %1 没有指定主机。</translation>
    </message>
    <message>
        <source>The proxy %1 has a path; give only host and port.</source>
        <translation>代理 %1 包含路径；请只给出主机和端口。</translation>
    </message>
    <message>
        <source>The proxy port of %1 is out of range.</source>
        <translation>代理 %1 的端口超出范围。</translation>
    </message>
</context>
<context>
    <name>ProxyPassword</name>
    <message>
        <source>No keyring (the desktop&apos;s Secret Service) is running, so the proxy password is not stored anywhere: it is asked for once each time the program starts.</source>
        <translation>没有运行密钥环（桌面的 Secret Service），因此代理密码不会保存在任何地方：每次启动程序时会询问一次。</translation>
    </message>
    <message>
        <source>no keyring</source>
        <translation>没有密钥环</translation>
    </message>
    <message>
        <source>The keyring holds no password for this proxy.</source>
        <translation>密钥环中没有此代理的密码。</translation>
    </message>
</context>
<context>
    <name>QAbstractSocket</name>
    <message>
        <source>Socket operation timed out</source>
        <translation>套接字操作超时</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>找不到主机</translation>
    </message>
</context>
<context>
    <name>QNativeSocketEngine</name>
    <message>
        <source>Connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>网络不可达</translation>
    </message>
    <message>
        <source>Host unreachable</source>
        <translation>主机不可达</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>权限被拒绝</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Proxy password</source>
        <translation>代理密码</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>%1 的密码：</translation>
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
        <translation>只跟随 HTTPS 地址</translation>
    </message>
    <message>
        <source>Not an RDAP address: %1</source>
        <translation>不是 RDAP 地址：%1</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>请求已取消</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 ms</source>
        <translation>%1 在 %2 毫秒内没有应答</translation>
    </message>
    <message>
        <source>Redirect from %1 to %2 not followed: %3</source>
        <translation>未跟随从 %1 到 %2 的重定向：%3</translation>
    </message>
    <message numerus="yes">
        <source>More than %n redirects, the last to %1</source>
        <translation>
            <numerusform>重定向超过 %n 次，最后一次到 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>在询问 %1 之前已停止</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read: %2</source>
        <translation>无法读取 %1 的应答：%2</translation>
    </message>
</context>
<context>
    <name>RdapRenderer</name>
    <message>
        <source>Registered</source>
        <translation>注册</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>Last Changed</source>
        <translation>最后更改</translation>
    </message>
    <message>
        <source>RDAP Database Updated</source>
        <translation>RDAP 数据库更新</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>转移</translation>
    </message>
    <message>
        <source>Re-registered</source>
        <translation>重新注册</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Reinstated</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>[answer cut after %1 lines]</source>
        <extracomment>Ends an RDAP answer shown as text that was too long; %1 the number of lines kept.</extracomment>
        <translation>[应答在 %1 行后截断]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>An event of an RDAP answer; %1 its date, %2 who acted (a registrar&apos;s name or handle).</extracomment>
        <translation>%1（操作者：%2）</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>Name Server</source>
        <translation>域名服务器</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>链接</translation>
    </message>
    <message>
        <source> (reason: %1)</source>
        <translation> (原因：%1)</translation>
    </message>
    <message>
        <source> [%1]</source>
        <translation> [%1]</translation>
    </message>
    <message>
        <source>Redacted</source>
        <translation>已隐藏</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>职位</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>传真</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>联系人</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>实体</translation>
    </message>
    <message>
        <source>Entity (%1)</source>
        <translation>实体 (%1)</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>[further entities not shown]</source>
        <translation>[未显示更多实体]</translation>
    </message>
    <message>
        <source>%1 (IANA ID %2)</source>
        <extracomment>%1 a registrar&apos;s name, %2 its IANA number.</extracomment>
        <translation>%1（IANA ID %2）</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>域名</translation>
    </message>
    <message>
        <source>Domain Name (Unicode)</source>
        <translation>域名 (Unicode)</translation>
    </message>
    <message>
        <source>Handle</source>
        <translation>句柄</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>注册商</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>CIDR</source>
        <translation>CIDR</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>国家</translation>
    </message>
    <message>
        <source>Parent Handle</source>
        <translation>上级句柄</translation>
    </message>
    <message>
        <source>AS Number</source>
        <translation>AS 号</translation>
    </message>
    <message>
        <source>WHOIS Server</source>
        <translation>WHOIS 服务器</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>signed</source>
        <translation>已签名</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>未签名</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: %1 at byte %2</source>
        <extracomment>%1 the JSON parser&apos;s error (from Qt), %2 the byte offset where it found it.</extracomment>
        <translation>RDAP 应答格式错误：%1，位于字节 %2</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: not a JSON object</source>
        <translation>RDAP 应答格式错误：不是 JSON 对象</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: no object class and no search results</source>
        <translation>RDAP 应答格式错误：没有对象类，也没有搜索结果</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>ReferralPolicy</name>
    <message>
        <source>the address of %1 could not be looked up in time</source>
        <extracomment>Why a referral is not followed; %1 a server&apos;s host name.</extracomment>
        <translation>未能及时查到 %1 的地址</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4)</source>
        <extracomment>Why a referral is not followed; %1 an address, %2 a special-use range (e.g. 10.0.0.0/8), %3 its name (e.g. Private-Use), %4 the RFC that sets it aside (e.g. RFC 1918).</extracomment>
        <translation>%1 位于 %2，%3（%4）</translation>
    </message>
    <message>
        <source>port %1 is not the HTTPS port 443</source>
        <translation>端口 %1 不是 HTTPS 端口 443</translation>
    </message>
    <message>
        <source>port %1 is not a WHOIS port (43 or 4321)</source>
        <translation>端口 %1 不是 WHOIS 端口（43 或 4321）</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>the report command is empty</source>
        <translation>报告命令为空</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>无法启动 %1：%2</translation>
    </message>
    <message>
        <source>%1 did not end within %2 s and was stopped</source>
        <translation>%1 未在 %2 秒内结束，已被停止</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 the report command&apos;s program.</extracomment>
        <translation>%1 崩溃了</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 以状态 %2 退出</translation>
    </message>
    <message>
        <source>the report command of the last check is still running</source>
        <translation>上次检查的报告命令仍在运行</translation>
    </message>
</context>
<context>
    <name>RequestStatus</name>
    <message>
        <source>Server being asked</source>
        <translation>正在询问的服务器</translation>
    </message>
    <message>
        <source>Time since the request began</source>
        <translation>请求开始后经过的时间</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds since a lookup began, in the status bar; %1 a number such as 12.3.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Request running</source>
        <translation>请求进行中</translation>
    </message>
    <message>
        <source>Starting the request…</source>
        <translation>正在开始请求…</translation>
    </message>
    <message>
        <source>Asking %1…</source>
        <extracomment>Status bar during a lookup; %1 the server&apos;s host name.</extracomment>
        <translation>正在询问 %1…</translation>
    </message>
    <message numerus="yes">
        <source>Waiting %n s, as %1 asked, before asking again…</source>
        <extracomment>Status bar while a server makes us wait; %n seconds, %1 the server&apos;s host name.</extracomment>
        <translation>
            <numerusform>按 %1 的要求等待 %n 秒后再询问…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoutingReport</name>
    <message>
        <source>Show on Map</source>
        <translation>在地图上显示</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;City:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;城市：&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Region:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;地区：&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Country:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;国家：&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Longitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;经度：&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Latitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;纬度：&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The IP address &lt;b&gt;%1&lt;/b&gt; is part of the network prefix &lt;b&gt;%2&lt;/b&gt; whose origin autonomous system is &lt;b&gt;%3&lt;/b&gt;.</source>
        <translation>IP 地址 &lt;b&gt;%1&lt;/b&gt; 属于网络前缀 &lt;b&gt;%2&lt;/b&gt;，其源自治系统为 &lt;b&gt;%3&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>The best point of lawful intercept is within the facilities of &lt;b&gt;</source>
        <translation>最佳合法监听点位于以下机构的设施内：&lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;.</source>
        <translation>&lt;/b&gt;。</translation>
    </message>
</context>
<context>
    <name>SearchCommand</name>
    <message>
        <source>No TLD to search: %1 names none.</source>
        <translation>没有要搜索的顶级域名：%1 中没有。</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n name(s) on %1 registry back-end(s); %2 need no query; at most about %3 when the DNS knows none of them
</source>
        <translation>
            <numerusform>kestova-whois: %n 个名称，分布在 %1 个注册局后端；%2 个无需查询；若 DNS 一个都不认识，最多约需 %3
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchOptions</name>
    <message>
        <source>Ask under which TLDs each LABEL (comma-separated) is still free; rows stream as they come. Exits with 0 when some name is available, else 1.</source>
        <translation>查询每个 LABEL（以逗号分隔）在哪些顶级域名下仍可注册；结果行随到随出。有名称可注册时退出码为 0，否则为 1。</translation>
    </message>
    <message>
        <source>LABELS</source>
        <translation>LABELS</translation>
    </message>
    <message>
        <source>The TLDs of a search: a preset (popular, the default; tech; country; generic; all; or one of your own) or a list such as com,net,org.</source>
        <translation>搜索的顶级域名：一个预设（popular，默认；tech；country；generic；all；或您自己的）或一个列表，例如 com,net,org。</translation>
    </message>
    <message>
        <source>PRESET|LIST</source>
        <translation>PRESET|LIST</translation>
    </message>
    <message>
        <source>Also search each label with these prefixes, as in get,try.</source>
        <translation>另外搜索每个标签加上这些前缀，例如 get,try。</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Also search each label with these suffixes, as in hub,ly.</source>
        <translation>另外搜索每个标签加上这些后缀，例如 hub,ly。</translation>
    </message>
    <message>
        <source>Show only the names of a search that are available.</source>
        <translation>只显示搜索中可注册的名称。</translation>
    </message>
    <message>
        <source>Ask the registry of every name of a search; without it, a name with name servers in the DNS counts as registered and its registry is not asked.</source>
        <translation>搜索时询问每个名称的注册局；不使用此选项时，在 DNS 中有域名服务器的名称视为已注册，不询问其注册局。</translation>
    </message>
    <message>
        <source>--search takes its labels as its value, not as a query.</source>
        <translation>--search 以标签作为其值，而不是查询。</translation>
    </message>
    <message>
        <source>--search cannot be combined with --%1.</source>
        <translation>--search 不能与 --%1 同时使用。</translation>
    </message>
    <message>
        <source>--search needs at least one label.</source>
        <translation>--search 至少需要一个标签。</translation>
    </message>
    <message>
        <source>--tlds is empty.</source>
        <translation>--tlds 为空。</translation>
    </message>
    <message>
        <source>The format of a search must be text, csv, jsonl or json.</source>
        <translation>搜索的格式必须是 text、csv、jsonl 或 json。</translation>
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
        <translation>%1/%2 个名称（%3），%4/秒，剩余 %5</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>时间未知</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The port &quot;%1&quot; is no number from 1 to 65535.</source>
        <translation>端口“%1”不是 1 到 65535 之间的数字。</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; lacks the closing bracket of its IPv6 address.</source>
        <translation>服务器“%1”的 IPv6 地址缺少右方括号。</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has text after its bracketed address that is no port.</source>
        <translation>服务器“%1”在方括号地址之后有不是端口的文本。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in brackets is no IPv6 address.</source>
        <translation>方括号中的“%1”不是 IPv6 地址。</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has more than one colon; write an IPv6 address with a port in brackets, as in [2001:db8::1]:43.</source>
        <translation>服务器“%1”包含多个冒号；带端口的 IPv6 地址要放在方括号中，例如 [2001:db8::1]:43。</translation>
    </message>
    <message>
        <source>The server name is empty.</source>
        <translation>服务器名称为空。</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>在询问 %1 之前已停止</translation>
    </message>
</context>
<context>
    <name>ServerListChoice</name>
    <message>
        <source>Cannot use the server list %1: %2</source>
        <translation>无法使用服务器列表 %1：%2</translation>
    </message>
</context>
<context>
    <name>ServerListDocument</name>
    <message>
        <source>the document has a document type declaration</source>
        <translation>文档包含文档类型声明</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>文档嵌套过深</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>文档引用了未声明的实体</translation>
    </message>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>文档大于 %1 字节</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>第 %1 行，第 %2 列：%3</translation>
    </message>
</context>
<context>
    <name>ServerListLocation</name>
    <message>
        <source>The server list %1 cannot be read (%2) and could not be moved aside.</source>
        <extracomment>%1 the server list file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>无法读取服务器列表 %1（%2），也无法将其移开。</translation>
    </message>
    <message>
        <source>The server list %1 could not be read (%2). It was moved to %3 and the list %4 is used instead.</source>
        <extracomment>%1 the unreadable file&apos;s path, %2 why, %3 where it was moved, %4 the list used instead.</extracomment>
        <translation>无法读取服务器列表 %1（%2）。已将其移到 %3，改用列表 %4。</translation>
    </message>
</context>
<context>
    <name>ServerListReader</name>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>文档大于 %1 字节</translation>
    </message>
    <message>
        <source>the document has a document type declaration</source>
        <translation>文档包含文档类型声明</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>文档引用了未声明的实体</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>文档嵌套过深</translation>
    </message>
</context>
<context>
    <name>ServerListUpdateDialogClass</name>
    <message>
        <source>Checking for Servers List Updates</source>
        <translation>正在检查服务器列表更新</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>正在检查更新....</translation>
    </message>
</context>
<context>
    <name>ShellWords</name>
    <message>
        <source>the command has an unterminated single quote</source>
        <translation>命令中有未闭合的单引号</translation>
    </message>
    <message>
        <source>the command has an unterminated double quote</source>
        <translation>命令中有未闭合的双引号</translation>
    </message>
    <message>
        <source>the command ends in a backslash</source>
        <translation>命令以反斜杠结尾</translation>
    </message>
</context>
<context>
    <name>SmartResolver</name>
    <message>
        <source>The top-level domain .%1 has left the root zone: no name under it exists any more, and no registry answers for it.</source>
        <translation>顶级域名 .%1 已从根区中移除：其下已不存在任何名称，也没有注册局为其应答。</translation>
    </message>
    <message>
        <source>local answer</source>
        <translation>本地应答</translation>
    </message>
    <message>
        <source>%1 does not answer for this query: %2</source>
        <translation>%1 不应答此查询：%2</translation>
    </message>
    <message>
        <source>The RDAP service gave no usable answer</source>
        <translation>RDAP 服务没有给出可用的应答</translation>
    </message>
</context>
<context>
    <name>SocketConnector</name>
    <message>
        <source>Stopped while connecting to %1</source>
        <translation>连接 %1 时已停止</translation>
    </message>
</context>
<context>
    <name>SpecialUse</name>
    <message>
        <source>&quot;this network&quot; addresses</source>
        <translation>“本网络”地址</translation>
    </message>
    <message>
        <source>private-use address space</source>
        <translation>私有地址空间</translation>
    </message>
    <message>
        <source>shared address space for carrier-grade NAT</source>
        <translation>运营商级 NAT 共享地址空间</translation>
    </message>
    <message>
        <source>loopback addresses</source>
        <translation>环回地址</translation>
    </message>
    <message>
        <source>link-local addresses</source>
        <translation>链路本地地址</translation>
    </message>
    <message>
        <source>IETF protocol assignments</source>
        <translation>IETF 协议分配</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-1)</source>
        <translation>文档用地址 (TEST-NET-1)</translation>
    </message>
    <message>
        <source>benchmarking addresses</source>
        <translation>基准测试地址</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-2)</source>
        <translation>文档用地址 (TEST-NET-2)</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-3)</source>
        <translation>文档用地址 (TEST-NET-3)</translation>
    </message>
    <message>
        <source>multicast addresses</source>
        <translation>组播地址</translation>
    </message>
    <message>
        <source>the limited broadcast address</source>
        <translation>受限广播地址</translation>
    </message>
    <message>
        <source>reserved address space</source>
        <translation>保留地址空间</translation>
    </message>
    <message>
        <source>the unspecified address</source>
        <translation>未指定地址</translation>
    </message>
    <message>
        <source>the loopback address</source>
        <translation>环回地址</translation>
    </message>
    <message>
        <source>discard-only addresses</source>
        <translation>仅丢弃地址</translation>
    </message>
    <message>
        <source>documentation addresses</source>
        <translation>文档用地址</translation>
    </message>
    <message>
        <source>unique local addresses</source>
        <translation>唯一本地地址</translation>
    </message>
    <message>
        <source>deprecated site-local addresses</source>
        <translation>已弃用的站点本地地址</translation>
    </message>
    <message>
        <source>a reserved AS number</source>
        <translation>保留的 AS 号</translation>
    </message>
    <message>
        <source>AS_TRANS, the stand-in for 32-bit AS numbers</source>
        <translation>AS_TRANS，32 位 AS 号的替代</translation>
    </message>
    <message>
        <source>AS numbers for documentation</source>
        <translation>文档用 AS 号</translation>
    </message>
    <message>
        <source>private-use AS numbers</source>
        <translation>私有 AS 号</translation>
    </message>
    <message>
        <source>%1 is %2 (%3). No registry holds it, so no server is asked.</source>
        <translation>%1 是%2（%3）。没有注册机构负责它，因此不询问任何服务器。</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4). No registry holds it, so no server is asked.</source>
        <translation>%1 位于 %2，%3（%4）。没有注册机构负责它，因此不询问任何服务器。</translation>
    </message>
</context>
<context>
    <name>StatusBadge</name>
    <message>
        <source>Status: %1</source>
        <extracomment>Spoken name of the facts card&apos;s status badge; %1 the status, e.g. Registered.</extracomment>
        <translation>状态：%1</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>已注册</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可注册</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>已保留</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>未知：暂时被拒绝</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 cannot be written: the file is read-only (%2)</source>
        <translation>无法写入 %1：文件为只读（%2）</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>StoreHousekeeping</name>
    <message>
        <source>the time of the last housekeeping is missing</source>
        <translation>缺少上次维护的时间</translation>
    </message>
</context>
<context>
    <name>StorePreparation</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>无法创建 %1 所在的文件夹。</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>无法打开数据库 %1：%2</translation>
    </message>
    <message>
        <source>The database %1 cannot be used and could not be moved aside: %2</source>
        <extracomment>%1 the database file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>数据库 %1 无法使用，也无法将其移开：%2</translation>
    </message>
    <message>
        <source>The database of answers and history %1 could not be read (%2). It was moved to %3 and a new one was started.</source>
        <translation>无法读取应答和历史记录数据库 %1（%2）。已将其移到 %3，并新建了一个数据库。</translation>
    </message>
    <message>
        <source>The database of answers and history %1 was written by a newer version of Kestova Pro (version %2 of its tables; this one knows up to %3). It was moved to %4 and a new one was started.</source>
        <translation>应答和历史记录数据库 %1 由较新版本的 Kestova Pro 写入（其表版本为 %2；本版本最高支持 %3）。已将其移到 %4，并新建了一个数据库。</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.</source>
        <translation>无法打开数据库 %1。</translation>
    </message>
    <message>
        <source>The database %1 could not be brought up to date: %2</source>
        <translation>无法更新数据库 %1：%2</translation>
    </message>
</context>
<context>
    <name>SynopsisComposer</name>
    <message>
        <source>There is no synopsis data.</source>
        <translation>没有概要数据。</translation>
    </message>
    <message>
        <source>E-MAIL</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>DNS</source>
        <translation>DNS</translation>
    </message>
    <message>
        <source>ROUTING</source>
        <translation>路由</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>INTERCEPT</source>
        <translation>监听</translation>
    </message>
    <message>
        <source>Multiple mail exchangers were found for the e-mail address &lt;b&gt;</source>
        <translation>为电子邮件地址 &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;. All the records will be listed below, but only the mail exchanger with the highest preference (&lt;b&gt;</source>
        <translation>&lt;/b&gt; 找到了多个邮件交换服务器。下面将列出所有记录，但只使用优先级最高的邮件交换服务器（&lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;) will be used for the analysis.</source>
        <translation>&lt;/b&gt;）进行分析。</translation>
    </message>
    <message>
        <source>One mail exchanger was found for the e-mail address &lt;b&gt;</source>
        <translation>为电子邮件地址 &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;.</source>
        <translation>&lt;/b&gt;。</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Mail Exchangers (DNS MX records) for &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</source>
        <translation>&lt;br /&gt;&lt;b&gt;%1&lt;/b&gt; 的邮件交换服务器（DNS MX 记录）：&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Hostname&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;主机名&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;IP Address&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;IP 地址&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;Preference&lt;br /&gt;(lower = more specific)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;优先级&lt;br /&gt;（越小越优先）&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;A-record only&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;仅有 A 记录&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; did not resolve: DNS holds no address record for it.</source>
        <translation>名称 &lt;b&gt;%1&lt;/b&gt; 无法解析：DNS 中没有它的地址记录。</translation>
    </message>
    <message>
        <source>Multiple DNS address records were found for the hostname &lt;b&gt;%1&lt;/b&gt;. </source>
        <translation>为主机名 &lt;b&gt;%1&lt;/b&gt; 找到了多条 DNS 地址记录。 </translation>
    </message>
    <message>
        <source>All the records will be listed below, but the first record (&lt;b&gt;%1&lt;/b&gt;) will be used for the analysis.</source>
        <translation>下面将列出所有记录，但只使用第一条记录（&lt;b&gt;%1&lt;/b&gt;）进行分析。</translation>
    </message>
    <message>
        <source>One DNS address record was found for the hostname &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;).</source>
        <translation>为主机名 &lt;b&gt;%1&lt;/b&gt; 找到了一条 DNS 地址记录（&lt;b&gt;%2&lt;/b&gt;）。</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Forward DNS (A-records)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;正向 DNS（A 记录）&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Reverse DNS (PTR-record)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;反向 DNS（PTR 记录）&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Name&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;别名&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Names&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;别名&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>No routing data for &lt;b&gt;%1&lt;/b&gt;: the routing service %2 could not be asked (%3).</source>
        <translation>没有 &lt;b&gt;%1&lt;/b&gt; 的路由数据：无法询问路由服务 %2（%3）。</translation>
    </message>
</context>
<context>
    <name>SynopsisRequest</name>
    <message>
        <source>There is currently no mail server associated
with </source>
        <translation>目前没有与以下域名关联的
邮件服务器： </translation>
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
        <translation>执行跟踪时将生成概要。</translation>
    </message>
</context>
<context>
    <name>SynopsisWidgetClass</name>
    <message>
        <source>Generating synopsis...</source>
        <translation>正在生成摘要...</translation>
    </message>
    <message>
        <source>Synopsis progress</source>
        <translation>摘要生成进度</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>执行查询后将生成摘要。</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>摘要</translation>
    </message>
</context>
<context>
    <name>SynopsisWorker</name>
    <message>
        <source>The previous synopsis is still stopping; trace again to generate one.</source>
        <translation>上一个概要仍在停止中；请再次跟踪以生成概要。</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>执行跟踪时将生成概要。</translation>
    </message>
    <message>
        <source>Generating synopsis...</source>
        <translation>正在生成概要...</translation>
    </message>
    <message>
        <source>Generating e-mail synopsis...</source>
        <translation>正在生成电子邮件概要...</translation>
    </message>
    <message>
        <source>Generating DNS synopsis...</source>
        <translation>正在生成 DNS 概要...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Generating routing synopsis...</source>
        <translation>正在生成路由概要...</translation>
    </message>
    <message>
        <source>Generating intercept synopsis...</source>
        <translation>正在生成监听概要...</translation>
    </message>
</context>
<context>
    <name>TerminalPrompt</name>
    <message>
        <source>Password for %1: </source>
        <translation>%1 的密码： </translation>
    </message>
</context>
<context>
    <name>TldRouting</name>
    <message>
        <source>No name before the TLD</source>
        <translation>顶级域名前没有名称</translation>
    </message>
    <message>
        <source>Not a valid international name</source>
        <translation>不是有效的国际化名称</translation>
    </message>
    <message>
        <source>The name holds characters a domain name cannot</source>
        <translation>名称包含域名中不允许的字符</translation>
    </message>
    <message>
        <source>A name cannot start or end with a hyphen</source>
        <translation>名称不能以连字符开头或结尾</translation>
    </message>
    <message>
        <source>Hyphens in the third and fourth place are kept for encoded names</source>
        <translation>第三和第四位的连字符保留给编码名称</translation>
    </message>
    <message>
        <source>The TLD has left the root zone</source>
        <translation>该顶级域名已从根区中移除</translation>
    </message>
    <message>
        <source>No such TLD in the root zone</source>
        <translation>根区中没有该顶级域名</translation>
    </message>
    <message>
        <source>The TLD takes no registrations</source>
        <translation>该顶级域名不接受注册</translation>
    </message>
    <message>
        <source>No WHOIS server or RDAP service answers for the TLD</source>
        <translation>没有 WHOIS 服务器或 RDAP 服务为该顶级域名应答</translation>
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
        <translation>Kestova 有新版本可用。&lt;br&gt;是否下载 2.0 版？</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>VersionChecker</name>
    <message>
        <source>%1 is no web address</source>
        <translation>%1 不是网址</translation>
    </message>
    <message>
        <source>the server answered HTTP status %1</source>
        <translation>服务器返回 HTTP 状态 %1</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>服务器没有给出可用的应答</translation>
    </message>
    <message>
        <source>more than %1 redirects</source>
        <translation>重定向超过 %1 次</translation>
    </message>
    <message>
        <source>the answer named no version</source>
        <translation>应答中没有版本号</translation>
    </message>
    <message numerus="yes">
        <source>no answer came within %n seconds</source>
        <translation>
            <numerusform>%n 秒内没有收到应答</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>%1: added
</source>
        <translation>%1：已添加
</translation>
    </message>
    <message>
        <source>%1: removed
</source>
        <translation>%1：已删除
</translation>
    </message>
    <message>
        <source>%1: already watched
</source>
        <translation>%1：已在监控中
</translation>
    </message>
    <message>
        <source>kestova-whois: the watch list is empty; add a name with &quot;kestova-whois --watch add NAME&quot;
</source>
        <translation>kestova-whois: 监控列表为空；请用 &quot;kestova-whois --watch add NAME&quot; 添加名称
</translation>
    </message>
    <message>
        <source>the watch list cannot be read: %1</source>
        <translation>无法读取监控列表：%1</translation>
    </message>
    <message>
        <source>  (expiry entered by you)</source>
        <translation>  （到期日期由您输入）</translation>
    </message>
    <message>
        <source>%1: expires today (%2)
</source>
        <translation>%1：今天到期（%2）
</translation>
    </message>
    <message>
        <source>%1: expires in 1 day (%2)
</source>
        <translation>%1：1 天后到期（%2）
</translation>
    </message>
    <message>
        <source>%1: not checked: %2
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %2 why the lookup failed.</extracomment>
        <translation>%1：未检查：%2
</translation>
    </message>
    <message>
        <source>kestova-whois: %1 is no date; give it as YYYY-MM-DD
</source>
        <translation>kestova-whois: %1 不是日期；请以 YYYY-MM-DD 格式给出
</translation>
    </message>
    <message>
        <source>%1: expiry entered by you cleared
</source>
        <translation>%1：已清除您输入的到期日期
</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you
</source>
        <translation>%1：%2 到期，由您输入
</translation>
    </message>
    <message>
        <source>kestova-whois: the report command failed: %1
</source>
        <translation>kestova-whois: 报告命令失败：%1
</translation>
    </message>
    <message>
        <source>the watch list cannot be opened: %1</source>
        <translation>无法打开监控列表：%1</translation>
    </message>
    <message numerus="yes">
        <source>%1: expired %n days ago (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1：%n 天前已过期（%2）
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: expires in %n days (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1：%n 天后到期（%2）
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchFieldText</name>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>注册商</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>域名服务器</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>Registrant organisation</source>
        <translation>注册人组织</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>the watch list could not be written: %1</source>
        <translation>无法写入监控列表：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a domain name, %2 why it could not be added to the watch list.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its snapshot could not be stored: %1</source>
        <translation>无法保存其快照：%1</translation>
    </message>
    <message>
        <source>%1 (entered by you)</source>
        <extracomment>A change of the expiry date in the watch list; %1 the date the user entered.</extracomment>
        <translation>%1（由您输入）</translation>
    </message>
</context>
<context>
    <name>WatchNagiosSummary</name>
    <message>
        <source>not checked: no answer came</source>
        <translation>未检查：没有收到应答</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>尚未检查</translation>
    </message>
    <message>
        <source>the watch list is empty</source>
        <translation>监控列表为空</translation>
    </message>
    <message>
        <source>%1 names: %2 critical, %3 warning, %4 unknown, %5 OK</source>
        <translation>%1 个名称：%2 个严重，%3 个警告，%4 个未知，%5 个正常</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <extracomment>After the first three names of the monitoring summary; %1 how many more. Keep the leading &quot;; &quot;.</extracomment>
        <translation>；另有 %1 个</translation>
    </message>
</context>
<context>
    <name>WatchRecords</name>
    <message>
        <source>the name is no longer watched</source>
        <translation>该名称已不在监控中</translation>
    </message>
    <message>
        <source>the name is not watched</source>
        <translation>该名称不在监控中</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>Watch List</source>
        <translation>监控列表</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>注册商</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>到期</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>上次检查</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>上次变化</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>筛选</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>字段</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>之前</translation>
    </message>
    <message>
        <source>After</source>
        <translation>之后</translation>
    </message>
    <message>
        <source>The watch list cannot be opened: %1</source>
        <extracomment>Status bar of the Watch List; %1 the database&apos;s error, in English.</extracomment>
        <translation>无法打开监控列表：%1</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>监控(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>添加(&amp;A)...</translation>
    </message>
    <message>
        <source>Watch a name</source>
        <translation>监控名称</translation>
    </message>
    <message>
        <source>Domain names, separated by spaces:</source>
        <translation>域名，以空格分隔：</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>删除(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Check Now</source>
        <translation>立即检查(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>导出日历(&amp;E)...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>关闭(&amp;L)</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <extracomment>Status bar of the Watch List after adding names; %1 the names, comma-separated.</extracomment>
        <translation>正在监控 %1。</translation>
    </message>
    <message>
        <source>Already watched: %1.</source>
        <extracomment>Status bar of the Watch List; %1 names already on it, comma-separated.</extracomment>
        <translation>已在监控中：%1。</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The Expiry column of the Watch List; %1 the date, %2 how far away, e.g. &quot;in 3 months&quot;.</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>已过期</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>%1: %2: %3 -&gt; %4</source>
        <extracomment>A change in the desktop notification of a check; %1 the domain, %2 the field (e.g. Registrar), %3 its value before, %4 its value now.</extracomment>
        <translation>%1: %2: %3 -&gt; %4</translation>
    </message>
    <message>
        <source>%1 expired on %2</source>
        <translation>%1 已于 %2 过期</translation>
    </message>
    <message>
        <source>%1 expires on %2</source>
        <translation>%1 将于 %2 到期</translation>
    </message>
    <message>
        <source>Checked; 1 name could not be checked.</source>
        <translation>已检查；有 1 个名称无法检查。</translation>
    </message>
    <message numerus="yes">
        <source>Checked; %n names could not be checked.</source>
        <translation>
            <numerusform>已检查；有 %n 个名称无法检查。</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked; nothing new.</source>
        <translation>已检查；没有新情况。</translation>
    </message>
    <message>
        <source>The watch list is empty. Add a name with Add (%1), or with Watch on a lookup&apos;s facts.</source>
        <extracomment>Shown in the empty Watch List; %1 the Add shortcut, e.g. Ctrl+N.</extracomment>
        <translation>监控列表为空。请用“添加”（%1）或查询信息中的“监控”添加名称。</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>导出日历</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar 文件 (*.ics)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>Status bar of the Watch List; %1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message numerus="yes">
        <source>%n renewal(s) exported.</source>
        <translation>
            <numerusform>已导出 %n 个续费提醒。</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter Expiry Date</source>
        <translation>输入到期日期</translation>
    </message>
    <message>
        <source>The registry of %1 does not publish its expiry. The date you enter is shown as entered by you until the registry gives one.</source>
        <translation>%1 的注册局不公布到期日期。在注册局提供日期之前，您输入的日期将标为由您输入。</translation>
    </message>
    <message>
        <source>&amp;Expires:</source>
        <translation>到期(&amp;E)：</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>清除(&amp;C)</translation>
    </message>
    <message>
        <source>The report command failed: %1</source>
        <translation>报告命令失败：%1</translation>
    </message>
    <message>
        <source>&amp;Open Last Answer</source>
        <translation>打开上次应答(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Enter Expiry Date...</source>
        <translation>输入到期日期(&amp;E)...</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you.</source>
        <translation>%1：%2 到期，由您输入。</translation>
    </message>
    <message>
        <source>%1: the expiry entered by you is cleared.</source>
        <translation>%1：已清除您输入的到期日期。</translation>
    </message>
    <message>
        <source>%1 (%2), entered by you</source>
        <extracomment>The expiry column of a name whose registry withholds it; %1 the date, %2 how far off it is.</extracomment>
        <translation>%1（%2），由您输入</translation>
    </message>
    <message numerus="yes">
        <source>Watch list: %n to report</source>
        <extracomment>Title of the desktop notification after a check; %n the number of names with news.</extracomment>
        <translation>
            <numerusform>监控列表：%n 个需要报告</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchedName</name>
    <message>
        <source>%1 is no valid domain name: it has an empty label</source>
        <translation>%1 不是有效的域名：它有空标签</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: &quot;%2&quot; is not allowed in a domain name</source>
        <extracomment>%1 the name as typed, %2 the character that is not allowed.</extracomment>
        <translation>%1 不是有效的域名：域名中不允许出现“%2”</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: a label starts or ends with a hyphen</source>
        <translation>%1 不是有效的域名：有标签以连字符开头或结尾</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: %2 is no valid international label</source>
        <extracomment>%1 the name as typed, %2 the label (xn--...) that does not decode.</extracomment>
        <translation>%1 不是有效的域名：%2 不是有效的国际化标签</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>名称包含控制字符</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>名称为空</translation>
    </message>
    <message>
        <source>%1 is no domain name</source>
        <translation>%1 不是域名</translation>
    </message>
    <message>
        <source>%1 is no valid domain name</source>
        <translation>%1 不是有效的域名</translation>
    </message>
</context>
<context>
    <name>WhoisTransport</name>
    <message>
        <source>Query refused: it contains a line break or a NUL character and was not sent</source>
        <translation>查询被拒绝：它包含换行符或 NUL 字符，未被发送</translation>
    </message>
</context>
</TS>
