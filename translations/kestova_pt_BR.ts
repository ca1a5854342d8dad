<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Server list of %1, RDAP bootstrap of %2</source>
        <extracomment>The dates of the routing data in use; %1 the server list&apos;s, %2 the RDAP bootstrap&apos;s.</extracomment>
        <translation>Lista de servidores de %1, bootstrap RDAP de %2</translation>
    </message>
    <message>
        <source>unknown date</source>
        <translation>data desconhecida</translation>
    </message>
</context>
<context>
    <name>AboutDialogClass</name>
    <message>
        <source>About Kestova Pro</source>
        <translation>Sobre o Kestova Pro</translation>
    </message>
    <message>
        <source>Kestova Pro</source>
        <translation>Kestova Pro</translation>
    </message>
    <message>
        <source>Version 2.0 build 317</source>
        <translation>Versão 2.0, build 317</translation>
    </message>
    <message>
        <source>Copyright © BRONSK. Free software under the GNU General Public License, version 3 or later.</source>
        <translation>Copyright © BRONSK. Software livre sob a GNU General Public License, versão 3 ou posterior.</translation>
    </message>
</context>
<context>
    <name>AnswerExport</name>
    <message>
        <source>Web pages (*.html *.htm);;Text files (*.txt);;All Files (*)</source>
        <translation>Páginas web (*.html *.htm);;Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save WhoIs Result As</source>
        <translation>Salvar resultado WHOIS como</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All Files (*)</source>
        <translation>Arquivos de texto (*.txt);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save raw WhoIs Result As</source>
        <translation>Salvar resultado WHOIS bruto como</translation>
    </message>
    <message>
        <source>Web pages (*.html *.htm);;All Files (*)</source>
        <translation>Páginas web (*.html *.htm);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Save Synopsis As</source>
        <translation>Salvar resumo como</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>The file %1 could not be saved:
%2</source>
        <translation>Não foi possível salvar o arquivo %1:
%2</translation>
    </message>
</context>
<context>
    <name>BatchCommand</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MiB.</source>
        <extracomment>%1 a file path, %2 the largest size allowed, in MiB.</extracomment>
        <translation>%1 tem mais de %2 MiB.</translation>
    </message>
    <message>
        <source>kestova-whois: the run cannot be kept in the store; it cannot be resumed
</source>
        <translation>kestova-whois: a execução não pode ser guardada no banco de dados; ela não poderá ser retomada
</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n write(s) to the store failed; those results and answers were not kept
</source>
        <translation>
            <numerusform>kestova-whois: %n gravação no banco de dados falhou; esse resultado e suas respostas não foram guardados
</numerusform>
            <numerusform>kestova-whois: %n gravações no banco de dados falharam; esses resultados e respostas não foram guardados
</numerusform>
        </translation>
    </message>
    <message>
        <source>Not every row could be written to %1.</source>
        <translation>Nem todas as linhas puderam ser gravadas em %1.</translation>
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
        <translation>a linha não é texto UTF-8</translation>
    </message>
    <message>
        <source>the line is empty once its spaces are trimmed</source>
        <translation>a linha fica vazia depois de removidos os espaços</translation>
    </message>
    <message>
        <source>the line is longer than %1 characters</source>
        <translation>a linha tem mais de %1 caracteres</translation>
    </message>
    <message>
        <source>the line holds control characters</source>
        <translation>a linha contém caracteres de controle</translation>
    </message>
</context>
<context>
    <name>BatchProgress</name>
    <message>
        <source>%1/%2 items, %3/s, %4 left</source>
        <extracomment>Batch progress on standard error; %1 items done, %2 all items, %3 items a second, %4 the time left.</extracomment>
        <translation>%1/%2 itens, %3/s, faltam %4</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>tempo desconhecido</translation>
    </message>
</context>
<context>
    <name>BatchRowFile</name>
    <message>
        <source>Cannot read %1 to go on with it: %2</source>
        <translation>Não é possível ler %1 para continuá-lo: %2</translation>
    </message>
    <message>
        <source>%1 is no CSV output of a batch; it is left as it is.</source>
        <translation>%1 não é uma saída CSV de um lote; ele foi deixado como está.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is no row of a query of this input; the file is left as it is.</source>
        <extracomment>%1 a line number, %2 a file path.</extracomment>
        <translation>A linha %1 de %2 não é uma linha de uma consulta desta entrada; o arquivo foi deixado como está.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>BatchTableModel</name>
    <message>
        <source>waiting</source>
        <translation>aguardando</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>Consulta</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expira</translation>
    </message>
    <message>
        <source>Name Servers</source>
        <translation>Servidores de nomes</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
</context>
<context>
    <name>BatchWindow</name>
    <message>
        <source>Batch Lookup</source>
        <translation>Consulta em lote</translation>
    </message>
    <message>
        <source>Domains, addresses, AS numbers or handles, one a line. Lines starting with # are skipped.</source>
        <translation>Domínios, endereços, números AS ou identificadores, um por linha. Linhas que começam com # são ignoradas.</translation>
    </message>
    <message>
        <source>Load File...</source>
        <translation>Carregar arquivo...</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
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
        <translation>Consultas simultâneas</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>The pause between two queries to one server</source>
        <translation>A pausa entre duas consultas a um mesmo servidor</translation>
    </message>
    <message>
        <source>At once:</source>
        <translation>Simultâneas:</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Load File...</source>
        <translation>Ca&amp;rregar arquivo...</translation>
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
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Run</source>
        <translation>&amp;Executar</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Parar</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Retomar</translation>
    </message>
    <message>
        <source>Start (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut, e.g. Ctrl+Return.</extracomment>
        <translation>Iniciar (%1)</translation>
    </message>
    <message>
        <source>Stop (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>Parar (%1)</translation>
    </message>
    <message>
        <source>Resume (%1)</source>
        <extracomment>Tool tip of a Batch Lookup button; %1 its shortcut.</extracomment>
        <translation>Retomar (%1)</translation>
    </message>
    <message>
        <source>Load Queries</source>
        <translation>Carregar consultas</translation>
    </message>
    <message>
        <source>Text files (*.txt *.csv *.list);;All files (*)</source>
        <translation>Arquivos de texto (*.txt *.csv *.list);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>%1 cannot be loaded: %2</source>
        <extracomment>%1 a file path, %2 the reason (e.g. too large, or the system&apos;s error).</extracomment>
        <translation>Não é possível carregar %1: %2</translation>
    </message>
    <message>
        <source>the file is too large</source>
        <translation>o arquivo é grande demais</translation>
    </message>
    <message>
        <source>The run cannot be kept in the store: its results show here only.</source>
        <translation>A execução não pode ser guardada no banco de dados: seus resultados aparecem só aqui.</translation>
    </message>
    <message numerus="yes">
        <source>%n write(s) to the store failed: those results are not kept.</source>
        <translation>
            <numerusform>%n gravação no banco de dados falhou: esse resultado não foi guardado.</numerusform>
            <numerusform>%n gravações no banco de dados falharam: esses resultados não foram guardados.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>Progress of the Batch Lookup; %1 the time left, e.g. &quot;2 min 10 s&quot;.</extracomment>
        <translation>faltam %1</translation>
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
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>JSON Lines files (*.jsonl)</source>
        <translation>Arquivos JSON Lines (*.jsonl)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>%1 a file path, %2 the reason.</extracomment>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <extracomment>Progress note of the Batch Lookup; %n lookups not yet run.</extracomment>
        <translation>
            <numerusform>%n aguardando</numerusform>
            <numerusform>%n aguardando</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BlockingHttpClient</name>
    <message>
        <source>Host %1 not found</source>
        <translation>Host %1 não encontrado</translation>
    </message>
    <message>
        <source>Invalid request target</source>
        <translation>Destino da requisição inválido</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Requisição cancelada</translation>
    </message>
</context>
<context>
    <name>CalendarWriter</name>
    <message>
        <source>%1 expires</source>
        <extracomment>Title of a renewal in the exported calendar; %1 the domain name. Below, its description; %1 the registrar.</extracomment>
        <translation>%1 expira</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <translation>Registrador: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 expires in %n day(s)</source>
        <translation>
            <numerusform>%1 expira em %n dia</numerusform>
            <numerusform>%1 expira em %n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialog</name>
    <message>
        <source>You are running version %1.%2 build %3.
No newer version of the software was found.</source>
        <translation>Você está usando a versão %1.%2, build %3.
Nenhuma versão mais recente do programa foi encontrada.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Click &quot;Upgrade&quot; if you want to download version %1 ?</source>
        <translation>Uma versão mais recente do Kestova está disponível.
Clique em &quot;Atualizar&quot; se quiser baixar a versão %1.</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>You are running version %1.%2 build %3.
The check for a newer version could not be made: %4.</source>
        <translation>Você está usando a versão %1.%2, build %3.
Não foi possível verificar se há uma versão mais recente: %4.</translation>
    </message>
</context>
<context>
    <name>CheckingUpdatesDialogClass</name>
    <message>
        <source>Checking for Updates</source>
        <translation>Verificando atualizações</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>Verificando atualizações....</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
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
        <translation>Consulta QUERY nos serviços WHOIS: um nome de domínio, um endereço IPv4, um
número AS, um identificador de registro, um e-mail ou um endereço web. Sem
--server, o servidor responsável é encontrado automaticamente, como faz
&quot;Inteligente (automático)&quot; na janela.

Código de saída: 0 uma resposta foi mostrada; 1 nenhum registro, consulta
ambígua, ou nome disponível ou reservado; 2 falha de rede; 3 um servidor
recusou por ora (limite de frequência: tente depois); 4 resposta ilegível
(RDAP mal formado); 64 erro de uso; 74 a saída não pôde ser gravada. Um lote
sai com 0 se cada consulta obteve resposta ou veredito de disponibilidade,
senão com 1. --watch check sai com 0 se não há nada a informar, 1 se há
alterações ou expirações próximas, 2 se há apenas nomes não verificados.</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none), exactly as the window does with a named server; an IPv6 address with a port goes in brackets, as in [2001:db8::1]:43.</source>
        <translation>Consultar diretamente este servidor (porta 43 se nenhuma for indicada), como a janela faz com um servidor indicado; um endereço IPv6 com porta vai entre colchetes, como em [2001:db8::1]:43.</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>Usar este arquivo de lista de servidores em vez do arquivo do usuário.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Network time-out for this run, %1 to %2 ms: it bounds each exchange with a server, from connecting to the last byte.</source>
        <extracomment>--help; %1 and %2 the smallest and largest time-out in milliseconds.</extracomment>
        <translation>Tempo limite de rede desta execução, de %1 a %2 ms: limita cada troca com um servidor, da conexão até o último byte.</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Write the log lines as plain text to standard error.</source>
        <translation>Gravar as linhas do log como texto simples na saída de erro padrão.</translation>
    </message>
    <message>
        <source>Print the answers exactly as received instead of the shown chunks.</source>
        <translation>Mostrar as respostas exatamente como foram recebidas, em vez dos trechos exibidos.</translation>
    </message>
    <message>
        <source>Print the first server smart resolution would ask and the query it would send, the protocol order, and the dates of the server list and of the RDAP bootstrap in use, then exit without network traffic.</source>
        <translation>Mostrar o primeiro servidor que a resolução inteligente consultaria e a consulta que enviaria, a ordem dos protocolos e as datas da lista de servidores e do bootstrap RDAP em uso, e sair sem tráfego de rede.</translation>
    </message>
    <message>
        <source>Print one JSON object: query, chunks (server and lines), log (plain text), result, and the facts read from the answers.</source>
        <translation>Mostrar um único objeto JSON: query, chunks (servidor e linhas), log (texto simples), result e os dados lidos das respostas (facts).</translation>
    </message>
    <message>
        <source>Print only the facts read from the answers, as &quot;key: value&quot; lines: availability, registrar, dates, name servers and contacts of a domain; range, name and owner of a network; name and owner of an AS.</source>
        <translation>Mostrar só os dados lidos das respostas, como linhas &quot;chave: valor&quot;: disponibilidade, registrador, datas, servidores de nomes e contatos de um domínio; faixa, nome e titular de uma rede; nome e titular de um AS.</translation>
    </message>
    <message>
        <source>After the answers, print the synopsis of the query: each section&apos;s title on its own line, followed by its content as text.</source>
        <translation>Depois das respostas, mostrar o resumo da consulta: o título de cada seção em sua própria linha, seguido do seu conteúdo como texto.</translation>
    </message>
    <message>
        <source>Ask the network even when the answer cache holds an answer young enough.</source>
        <translation>Consultar a rede mesmo quando o cache de respostas tem uma resposta recente o bastante.</translation>
    </message>
    <message>
        <source>Look up every query of FILE (&quot;-&quot; for standard input), one a line; blank lines and lines starting with # are skipped, a query given twice is asked once. Writes one row per query, in the order of the input.</source>
        <translation>Executar cada consulta de FILE (&quot;-&quot; para a entrada padrão), uma por linha; linhas em branco e linhas que começam com # são ignoradas, e uma consulta repetida é feita uma só vez. Grava uma linha por consulta, na ordem da entrada.</translation>
    </message>
    <message>
        <source>Write the rows of a batch to FILE instead of standard output. When FILE holds rows of the same input already, they are kept and their queries are not asked again. A FIFO or a device is written in place, never replaced.</source>
        <translation>Gravar as linhas de um lote em FILE em vez da saída padrão. Se FILE já contém linhas da mesma entrada, elas são mantidas e suas consultas não são refeitas. Um FIFO ou um dispositivo é gravado no lugar, nunca substituído.</translation>
    </message>
    <message>
        <source>Work on the watch list: &quot;add NAME...&quot; and &quot;remove NAME...&quot; (the registered domain of each), &quot;list&quot; (each name with status, registrar, expiry and last check), &quot;check&quot; (asks the names not checked for 12 hours, all with --refresh, and prints each change as &quot;NAME: FIELD: OLD -&gt; NEW&quot; and each name expiring soon), &quot;calendar FILE&quot; (an iCalendar file of the expiry dates), &quot;metrics&quot; (Prometheus&apos;s text format of the expiry dates, for node_exporter&apos;s textfile collector; to --output FILE, written atomically), &quot;set-expiry NAME DATE&quot; (an expiry entered by you where the registry publishes none, YYYY-MM-DD or &quot;none&quot;; the registry&apos;s own date replaces it).</source>
        <translation>Trabalhar com a lista de monitoramento: &quot;add NAME...&quot; e &quot;remove NAME...&quot; (o domínio registrado de cada um), &quot;list&quot; (cada nome com status, registrador, expiração e última verificação), &quot;check&quot; (consulta os nomes não verificados nas últimas 12 horas, todos com --refresh, e mostra cada alteração como &quot;NAME: FIELD: OLD -&gt; NEW&quot; e cada nome que expira em breve), &quot;calendar FILE&quot; (um arquivo iCalendar com as datas de expiração), &quot;metrics&quot; (o formato de texto do Prometheus com as datas de expiração, para o coletor textfile do node_exporter; para --output FILE, gravado de forma atômica), &quot;set-expiry NAME DATE&quot; (uma expiração informada por você quando o registro não publica nenhuma, YYYY-MM-DD ou &quot;none&quot;; a data do próprio registro a substitui).</translation>
    </message>
    <message>
        <source>ACTION</source>
        <translation>ACTION</translation>
    </message>
    <message>
        <source>Days before its expiry from which a watched name is reported, and the calendar&apos;s alarm (default 30).</source>
        <translation>Dias antes da expiração a partir dos quais um nome monitorado é informado, e o alarme do calendário (padrão 30).</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Rows of a batch as csv (the default) or jsonl; a watch-list check as text (the default), jsonl, or nagios (one monitoring plugin result for every name: the worst state wins, exit 0 to 3; CRITICAL within 7 days or --expiry-days if fewer); a search as text (the default), csv, jsonl or json.</source>
        <translation>Linhas de um lote como csv (o padrão) ou jsonl; uma verificação da lista de monitoramento como text (o padrão), jsonl ou nagios (um único resultado de plugin de monitoramento para todos os nomes: vence o pior estado, saída de 0 a 3; CRITICAL a 7 dias ou menos, ou a --expiry-days se for menor); uma pesquisa como text (o padrão), csv, jsonl ou json.</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Lookups of a batch or a watch-list check run at once (default 8).</source>
        <translation>Consultas de um lote ou de uma verificação da lista de monitoramento executadas ao mesmo tempo (padrão 8).</translation>
    </message>
    <message>
        <source>Milliseconds between two queries of a batch or a watch-list check to one server host (default 1000); the server list may ask more for a server.</source>
        <translation>Milissegundos entre duas consultas de um lote ou de uma verificação da lista de monitoramento a um mesmo servidor (padrão 1000); a lista de servidores pode pedir mais para um servidor.</translation>
    </message>
    <message>
        <source>Which protocol smart resolution asks first: auto (RDAP first for generic top-level domains and for addresses and AS numbers whose registry runs it, WHOIS first otherwise), whois (WHOIS first), or rdap (RDAP only). Either falls back to the other when it has nothing. The default is the preference, auto unless changed.</source>
        <translation>Qual protocolo a resolução inteligente consulta primeiro: auto (RDAP primeiro para domínios genéricos de primeiro nível e para endereços e números AS cujo registro o oferece; WHOIS primeiro nos demais casos), whois (WHOIS primeiro) ou rdap (somente RDAP). Cada um recorre ao outro quando não obtém nada. O padrão é a preferência, auto se não tiver sido alterada.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy: socks5://[USER@]HOST:PORT (host names are resolved by the proxy) or http://HOST:PORT (HTTP CONNECT); &quot;none&quot; for none. The default is the preference, else the ALL_PROXY environment variable. USER&apos;s password comes from KESTOVA_PROXY_PASSWORD, else the desktop&apos;s keyring, else the terminal.</source>
        <translation>Fazer todas as conexões por este proxy: socks5://[USER@]HOST:PORT (o proxy resolve os nomes de host) ou http://HOST:PORT (HTTP CONNECT); &quot;none&quot; para nenhum. O padrão é a preferência e, na falta dela, a variável de ambiente ALL_PROXY. A senha de USER vem de KESTOVA_PROXY_PASSWORD, senão do chaveiro da área de trabalho, senão do terminal.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>With --watch check: run COMMAND once when the check has something to report, with {&quot;reports&quot;: [...]} (the objects of --format jsonl) on its standard input. COMMAND is split into words as a shell would, but no shell runs it; it is stopped after --on-report-timeout seconds (default 60). A failure is reported; the snapshots stay.</source>
        <translation>Com --watch check: executar COMMAND uma vez quando a verificação tem algo a informar, com {&quot;reports&quot;: [...]} (os objetos de --format jsonl) na sua entrada padrão. COMMAND é dividido em palavras como um shell faria, mas nenhum shell o executa; ele é interrompido após --on-report-timeout segundos (padrão 60). Uma falha é informada; os instantâneos são mantidos.</translation>
    </message>
    <message>
        <source>COMMAND</source>
        <translation>COMMAND</translation>
    </message>
    <message>
        <source>Seconds the --on-report command may run, 1 to 3600.</source>
        <translation>Segundos que o comando de --on-report pode levar, de 1 a 3600.</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Check when NAME expires as a monitoring plugin (exit 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), with options of its own: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; lists them.</source>
        <translation>Verificar quando NAME expira, como um plugin de monitoramento (saída 0 OK, 1 WARNING, 2 CRITICAL, 3 UNKNOWN), com opções próprias: -w DAYS, -c DAYS, -t SECONDS, --max-age HOURS. &quot;--check-expiry NAME --help&quot; as lista.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <translation>Mostrar a versão e sair.</translation>
    </message>
    <message>
        <source>What to look up.</source>
        <translation>O que consultar.</translation>
    </message>
    <message>
        <source>--tlds, --prefix, --suffix, --only-available and --no-dns go with --search.</source>
        <translation>--tlds, --prefix, --suffix, --only-available e --no-dns vão com --search.</translation>
    </message>
    <message>
        <source>--batch takes its queries from a file, not from the command line.</source>
        <translation>--batch lê suas consultas de um arquivo, não da linha de comando.</translation>
    </message>
    <message>
        <source>The batch file name is empty.</source>
        <translation>O nome do arquivo de lote está vazio.</translation>
    </message>
    <message>
        <source>--batch and --watch cannot be combined.</source>
        <translation>--batch e --watch não podem ser combinados.</translation>
    </message>
    <message>
        <source>--output goes with --batch or --watch metrics.</source>
        <translation>--output vai com --batch ou com --watch metrics.</translation>
    </message>
    <message>
        <source>The output file name is empty.</source>
        <translation>O nome do arquivo de saída está vazio.</translation>
    </message>
    <message>
        <source>--watch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--watch não pode ser combinado com --raw, --json, --facts, --synopsis ou --explain.</translation>
    </message>
    <message>
        <source>The format of a watch list must be text or jsonl (or nagios for a check).</source>
        <translation>O formato de uma lista de monitoramento deve ser text ou jsonl (ou nagios para uma verificação).</translation>
    </message>
    <message>
        <source>--expiry-days must be a number of days from 0 to 3650.</source>
        <translation>--expiry-days deve ser um número de dias de 0 a 3650.</translation>
    </message>
    <message>
        <source>--output, --format, --jobs and --interval go with --batch or --watch.</source>
        <translation>--output, --format, --jobs e --interval vão com --batch ou --watch.</translation>
    </message>
    <message>
        <source>--on-report goes with --watch check.</source>
        <translation>--on-report vai com --watch check.</translation>
    </message>
    <message>
        <source>The --on-report command is empty.</source>
        <translation>O comando de --on-report está vazio.</translation>
    </message>
    <message>
        <source>--on-report-timeout must be a number of seconds from 1 to 3600.</source>
        <translation>--on-report-timeout deve ser um número de segundos de 1 a 3600.</translation>
    </message>
    <message>
        <source>--expiry-days goes with --watch.</source>
        <translation>--expiry-days vai com --watch.</translation>
    </message>
    <message>
        <source>--jobs must be a number from 1 to 64.</source>
        <translation>--jobs deve ser um número de 1 a 64.</translation>
    </message>
    <message>
        <source>--interval must be a number of milliseconds from 0 to 3600000.</source>
        <translation>--interval deve ser um número de milissegundos de 0 a 3600000.</translation>
    </message>
    <message>
        <source>--batch cannot be combined with --raw, --json, --facts, --synopsis or --explain.</source>
        <translation>--batch não pode ser combinado com --raw, --json, --facts, --synopsis ou --explain.</translation>
    </message>
    <message>
        <source>The format must be csv or jsonl.</source>
        <translation>O formato deve ser csv ou jsonl.</translation>
    </message>
    <message>
        <source>No query given.</source>
        <translation>Nenhuma consulta informada.</translation>
    </message>
    <message>
        <source>One query only; quote a query that holds spaces.</source>
        <translation>Só uma consulta; coloque entre aspas uma consulta que contenha espaços.</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>A consulta está vazia.</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>O nome do arquivo de lista de servidores está vazio.</translation>
    </message>
    <message>
        <source>The time-out must be a number of milliseconds from %1 to %2.</source>
        <translation>O tempo limite deve ser um número de milissegundos de %1 a %2.</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol deve ser auto, whois ou rdap.</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>O proxy está vazio; informe &quot;none&quot; para não usar proxy.</translation>
    </message>
    <message>
        <source>--facts cannot be combined with --raw or --json.</source>
        <translation>--facts não pode ser combinado com --raw ou --json.</translation>
    </message>
    <message>
        <source>--explain cannot be combined with --raw, --json, --facts or --synopsis.</source>
        <translation>--explain não pode ser combinado com --raw, --json, --facts ou --synopsis.</translation>
    </message>
    <message>
        <source>kestova-whois %1.%2 (build %3)</source>
        <extracomment>--version; %1.%2 the major and minor version, %3 the build number.</extracomment>
        <translation>kestova-whois %1.%2 (build %3)</translation>
    </message>
    <message>
        <source>--watch %1 takes one name or more.</source>
        <extracomment>%1 the --watch action as typed (add, remove), not translated.</extracomment>
        <translation>--watch %1 recebe um ou mais nomes.</translation>
    </message>
    <message>
        <source>--watch %1 takes no names.</source>
        <extracomment>%1 the --watch action as typed (list, check), not translated.</extracomment>
        <translation>--watch %1 não recebe nomes.</translation>
    </message>
    <message>
        <source>--watch set-expiry takes a name and a date (YYYY-MM-DD, or &quot;none&quot;).</source>
        <translation>--watch set-expiry recebe um nome e uma data (YYYY-MM-DD, ou &quot;none&quot;).</translation>
    </message>
    <message>
        <source>--watch calendar takes one file name.</source>
        <translation>--watch calendar recebe um nome de arquivo.</translation>
    </message>
    <message>
        <source>--watch must be add, remove, list, check, calendar, metrics or set-expiry.</source>
        <translation>--watch deve ser add, remove, list, check, calendar, metrics ou set-expiry.</translation>
    </message>
</context>
<context>
    <name>Console</name>
    <message>
        <source>kestova-whois: cannot write to standard output: %1
</source>
        <translation>kestova-whois: não é possível gravar na saída padrão: %1
</translation>
    </message>
</context>
<context>
    <name>DataAgeNote</name>
    <message>
        <source>The RDAP bootstrap in use dates from %1, more than six months ago. &lt;a href=&quot;update&quot;&gt;Update now&lt;/a&gt;</source>
        <extracomment>In the status bar; %1 is a date. The link starts an update of the server list and the RDAP bootstrap.</extracomment>
        <translation>O bootstrap RDAP em uso é de %1, mais de seis meses atrás. &lt;a href=&quot;update&quot;&gt;Atualizar agora&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>DataAgeNotice</name>
    <message>
        <source>the RDAP bootstrap in use was published on %1, more than six months ago, so queries may go to registries&apos; old services; Kestova Pro refreshes it from IANA at each start of its window</source>
        <translation>o bootstrap RDAP em uso foi publicado em %1, mais de seis meses atrás, então as consultas podem ir para serviços antigos dos registros; o Kestova Pro o atualiza a partir da IANA cada vez que sua janela é aberta</translation>
    </message>
</context>
<context>
    <name>DnsLookupDialog</name>
    <message>
        <source>Performing DNS MX records lookup...</source>
        <translation>Fazendo a consulta DNS de registros MX...</translation>
    </message>
    <message>
        <source>Performing DNS A records lookup...</source>
        <translation>Fazendo a consulta DNS de registros A...</translation>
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
        <translation>Consultando os registros MX no DNS...</translation>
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
        <translation>nenhum veredito em %1 s</translation>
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
        <translation>Verifica quando NAME expira, como plugin de monitoramento (Nagios, Icinga,
Centreon...): uma linha com o estado e os dias restantes como dados de
desempenho; depois registrador, status e servidores de nomes. Saída: 0 OK,
1 WARNING, 2 CRITICAL (expira dentro dos dias críticos, expirou, está
disponível, reservado ou em exclusão), 3 UNKNOWN (falha na consulta, recusa
temporária, sem expiração nem --watch set-expiry, tempo esgotado, erro de uso).</translation>
    </message>
    <message>
        <source>The domain name to check.</source>
        <translation>O nome de domínio a verificar.</translation>
    </message>
    <message>
        <source>NAME</source>
        <translation>NAME</translation>
    </message>
    <message>
        <source>WARNING when the name expires within DAYS days (default 30).</source>
        <translation>WARNING quando o nome expira em até DAYS dias (padrão 30).</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>DAYS</translation>
    </message>
    <message>
        <source>CRITICAL when the name expires within DAYS days (default 7).</source>
        <translation>CRITICAL quando o nome expira em até DAYS dias (padrão 7).</translation>
    </message>
    <message>
        <source>UNKNOWN when the check has not ended after SECONDS seconds, 1 to 3600 (default 10).</source>
        <translation>UNKNOWN quando a verificação não terminou após SECONDS segundos, de 1 a 3600 (padrão 10).</translation>
    </message>
    <message>
        <source>SECONDS</source>
        <translation>SECONDS</translation>
    </message>
    <message>
        <source>Use an answer of the answer cache up to HOURS hours old, 0 to 8760 (default 12; 0 always asks the network).</source>
        <translation>Usar uma resposta do cache de respostas com até HOURS horas, de 0 a 8760 (padrão 12; 0 sempre consulta a rede).</translation>
    </message>
    <message>
        <source>HOURS</source>
        <translation>HOURS</translation>
    </message>
    <message>
        <source>Time-out of each exchange with a server, %1 to %2 ms (default: the stored time-out, within -t).</source>
        <translation>Tempo limite de cada troca com um servidor, de %1 a %2 ms (padrão: o tempo limite salvo, dentro de -t).</translation>
    </message>
    <message>
        <source>MS</source>
        <translation>MS</translation>
    </message>
    <message>
        <source>Use this server list file instead of the user&apos;s.</source>
        <translation>Usar este arquivo de lista de servidores em vez do arquivo do usuário.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>Ask this server directly (port 43 when none).</source>
        <translation>Consultar diretamente este servidor (porta 43 se nenhuma for indicada).</translation>
    </message>
    <message>
        <source>HOST[:PORT]</source>
        <translation>HOST[:PORT]</translation>
    </message>
    <message>
        <source>Which protocol to ask first: auto, whois or rdap.</source>
        <translation>Qual protocolo consultar primeiro: auto, whois ou rdap.</translation>
    </message>
    <message>
        <source>ORDER</source>
        <translation>ORDER</translation>
    </message>
    <message>
        <source>Make every connection through this proxy, or &quot;none&quot;.</source>
        <translation>Fazer todas as conexões por este proxy, ou &quot;none&quot;.</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Write the log lines to standard error.</source>
        <translation>Gravar as linhas do log na saída de erro padrão.</translation>
    </message>
    <message>
        <source>--check-expiry takes one name, given after it.</source>
        <translation>--check-expiry recebe um só nome, informado logo depois.</translation>
    </message>
    <message>
        <source>The name to check is empty.</source>
        <translation>O nome a verificar está vazio.</translation>
    </message>
    <message>
        <source>-w must be a number of days from 0 to 3650.</source>
        <translation>-w deve ser um número de dias de 0 a 3650.</translation>
    </message>
    <message>
        <source>-c must be a number of days from 0 to 3650.</source>
        <translation>-c deve ser um número de dias de 0 a 3650.</translation>
    </message>
    <message>
        <source>-t must be a number of seconds from 1 to 3600.</source>
        <translation>-t deve ser um número de segundos de 1 a 3600.</translation>
    </message>
    <message>
        <source>--max-age must be a number of hours from 0 to 8760.</source>
        <translation>--max-age deve ser um número de horas de 0 a 8760.</translation>
    </message>
    <message>
        <source>--exchange-timeout must be a number of milliseconds from %1 to %2.</source>
        <translation>--exchange-timeout deve ser um número de milissegundos de %1 a %2.</translation>
    </message>
    <message>
        <source>-c (%1 days) must not exceed -w (%2 days).</source>
        <translation>-c (%1 dias) não deve ser maior que -w (%2 dias).</translation>
    </message>
    <message>
        <source>The server list file name is empty.</source>
        <translation>O nome do arquivo de lista de servidores está vazio.</translation>
    </message>
    <message>
        <source>--protocol must be auto, whois or rdap.</source>
        <translation>--protocol deve ser auto, whois ou rdap.</translation>
    </message>
    <message>
        <source>The proxy is empty; give &quot;none&quot; for no proxy.</source>
        <translation>O proxy está vazio; informe &quot;none&quot; para não usar proxy.</translation>
    </message>
</context>
<context>
    <name>ExpiryDistance</name>
    <message>
        <source>1 year</source>
        <extracomment>How far off a date is, shown in brackets after it, e.g. &quot;13.08.2029 (2 years)&quot;.</extracomment>
        <translation>1 ano</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mês</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>expires today</source>
        <translation>expira hoje</translation>
    </message>
    <message>
        <source>in %1</source>
        <extracomment>How far away an expiry is; %1 a span such as &quot;3 months&quot; or &quot;1 year&quot;.</extracomment>
        <translation>em %1</translation>
    </message>
    <message>
        <source>expired %1 ago</source>
        <extracomment>How long ago a name expired; %1 a span such as &quot;3 days&quot;.</extracomment>
        <translation>expirou há %1</translation>
    </message>
    <message numerus="yes">
        <source>%n years</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n months</source>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExpiryVerdict</name>
    <message>
        <source>1 day</source>
        <extracomment>How far off an expiry is, in the monitoring plugin&apos;s status line.</extracomment>
        <translation>1 dia</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry says it is available</source>
        <extracomment>Monitoring summary; %1 a domain name.</extracomment>
        <translation>%1 não está registrado: o registro diz que está disponível</translation>
    </message>
    <message>
        <source>%1 is not registered: the registry reserves or blocks it</source>
        <translation>%1 não está registrado: o registro o reserva ou bloqueia</translation>
    </message>
    <message>
        <source>%1 was not checked: a server refused to answer for now (%2)</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 the server&apos;s reason.</extracomment>
        <translation>%1 não foi verificado: um servidor se recusou a responder por ora (%2)</translation>
    </message>
    <message>
        <source>%1 was not checked: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the lookup failed.</extracomment>
        <translation>%1 não foi verificado: %2</translation>
    </message>
    <message>
        <source>%1 cannot be looked up: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why the query is refused.</extracomment>
        <translation>%1 não pode ser consultado: %2</translation>
    </message>
    <message>
        <source>%1 was not checked: the lookup ran out of time</source>
        <translation>%1 não foi verificado: o tempo da consulta se esgotou</translation>
    </message>
    <message>
        <source>%1 is special-use, without a registration</source>
        <translation>%1 é de uso especial, sem registro</translation>
    </message>
    <message>
        <source>%1 was not checked: no server answers for its zone</source>
        <translation>%1 não foi verificado: nenhum servidor responde pela sua zona</translation>
    </message>
    <message>
        <source>Registrar: %1</source>
        <extracomment>Lines of the monitoring plugin&apos;s long output: the registrar, the statuses as the registry names them, the name servers.</extracomment>
        <translation>Registrador: %1</translation>
    </message>
    <message>
        <source>not known</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>não informado</translation>
    </message>
    <message>
        <source>Name servers: %1</source>
        <translation>Servidores de nomes: %1</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>nenhum informado</translation>
    </message>
    <message>
        <source>, registrar %1</source>
        <extracomment>Appended to a monitoring summary; %1 the registrar&apos;s name.</extracomment>
        <translation>, registrador %1</translation>
    </message>
    <message>
        <source>%1 is being deleted by its registry (%2)%3</source>
        <extracomment>Monitoring summary; %1 a domain, %2 its EPP statuses, %3 &quot;, registrar NAME&quot; or nothing.</extracomment>
        <translation>%1 está sendo excluído pelo seu registro (%2)%3</translation>
    </message>
    <message>
        <source>%1: the registry withholds the expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1: o registro não publica a data de expiração, e nenhuma foi informada com --watch set-expiry</translation>
    </message>
    <message>
        <source>%1: the answer gives no expiry date, and none was entered with --watch set-expiry</source>
        <translation>%1: a resposta não traz data de expiração, e nenhuma foi informada com --watch set-expiry</translation>
    </message>
    <message>
        <source>, entered by you</source>
        <translation>, informada por você</translation>
    </message>
    <message>
        <source>%1 expired %2 (%3 ago%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;3 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>%1 expirou em %2 (há %3%4)</translation>
    </message>
    <message>
        <source>%1 expires %2 (%3%4)</source>
        <extracomment>Monitoring summary; %1 a domain, %2 the ISO date, %3 a span such as &quot;30 days&quot;, %4 &quot;, entered by you&quot; or nothing.</extracomment>
        <translation>%1 expira em %2 (daqui a %3%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>Monitoring summary; %1 a domain name, %2 why there is no verdict.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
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
        <translation>kestova-whois: nenhum servidor responde por %1
</translation>
    </message>
</context>
<context>
    <name>FactsCard</name>
    <message>
        <source>Show or hide the facts</source>
        <translation>Mostrar ou ocultar os dados</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Monitorar</translation>
    </message>
    <message>
        <source>Add this domain to the watch list</source>
        <translation>Adicionar este domínio à lista de monitoramento</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Updated</source>
        <translation>Atualizado</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expira</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>Servidores de nomes</translation>
    </message>
    <message>
        <source>Abuse contact</source>
        <translation>Contato de abuso</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <extracomment>Tool tip of the copy button beside a fact; %1 the fact&apos;s title, e.g. Registrar.</extracomment>
        <translation>Copiar %1</translation>
    </message>
    <message>
        <source>withheld</source>
        <translation>não publicado</translation>
    </message>
    <message>
        <source>%1 is available: no one has registered this name.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>%1 está disponível: ninguém registrou este nome.</translation>
    </message>
    <message>
        <source>%1 is reserved: the registry keeps it, blocks it or sells it apart.</source>
        <extracomment>Notice on the facts card; %1 a domain name.</extracomment>
        <translation>%1 está reservado: o registro o retém, bloqueia ou vende à parte.</translation>
    </message>
    <message>
        <source>This registration expired on %1.</source>
        <extracomment>Notice on the facts card; %1 the expiry date in the locale&apos;s short format.</extracomment>
        <translation>Este registro expirou em %1.</translation>
    </message>
    <message>
        <source>This registration expires today.</source>
        <translation>Este registro expira hoje.</translation>
    </message>
    <message>
        <source>This registration expires tomorrow.</source>
        <translation>Este registro expira amanhã.</translation>
    </message>
    <message numerus="yes">
        <source>This registration expires in %n days.</source>
        <translation>
            <numerusform>Este registro expira em %n dia.</numerusform>
            <numerusform>Este registro expira em %n dias.</numerusform>
        </translation>
    </message>
    <message>
        <source>The answer came unencrypted, over plain HTTP.</source>
        <translation>A resposta chegou sem criptografia, por HTTP simples.</translation>
    </message>
</context>
<context>
    <name>InputValidator</name>
    <message>
        <source>The query holds the control character U+%1; a query is one line of printable text.</source>
        <translation>A consulta contém o caractere de controle U+%1; uma consulta é uma linha de texto imprimível.</translation>
    </message>
    <message>
        <source>%1 is not an IPv4 address: %2 is above 255.</source>
        <extracomment>%1 the query as typed, %2 the part of it above 255.</extracomment>
        <translation>%1 não é um endereço IPv4: %2 é maior que 255.</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 32 bits of an IPv4 address.</source>
        <translation>O comprimento de prefixo /%1 ultrapassa os 32 bits de um endereço IPv4.</translation>
    </message>
    <message>
        <source>The prefix length /%1 is beyond the 128 bits of an IPv6 address.</source>
        <translation>O comprimento de prefixo /%1 ultrapassa os 128 bits de um endereço IPv6.</translation>
    </message>
    <message>
        <source>%1 is beyond the largest AS number, 4294967295.</source>
        <translation>%1 ultrapassa o maior número AS, 4294967295.</translation>
    </message>
    <message>
        <source>%1 is not an AS number: each half of the dotted form is at most 65535.</source>
        <translation>%1 não é um número AS: cada metade da forma com ponto é no máximo 65535.</translation>
    </message>
    <message>
        <source>The label &quot;%1&quot; is %2 octets long; a domain label has at most 63.</source>
        <translation>O rótulo &quot;%1&quot; tem %2 octetos; um rótulo de domínio tem no máximo 63.</translation>
    </message>
    <message>
        <source>The name is %1 octets long; a domain name has at most 253.</source>
        <translation>O nome tem %1 octetos; um nome de domínio tem no máximo 253.</translation>
    </message>
    <message>
        <source>The query is empty.</source>
        <translation>A consulta está vazia.</translation>
    </message>
</context>
<context>
    <name>KeyringSecretStore</name>
    <message>
        <source>the keyring did not answer</source>
        <translation>o chaveiro não respondeu</translation>
    </message>
</context>
<context>
    <name>LanguageChooser</name>
    <message>
        <source>System default</source>
        <extracomment>The first choice of the Language chooser in Preferences &gt; Appearance: the language the desktop is set to.</extracomment>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language changes at the next start of Kestova Pro.</source>
        <translation>O idioma muda na próxima vez que o Kestova Pro for iniciado.</translation>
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
        <translation>A consulta %1 foi alterada para %2</translation>
    </message>
    <message>
        <source>Starting whois request: host=%1, port=%2, query=%3</source>
        <translation>Iniciando requisição WHOIS: host=%1, porta=%2, consulta=%3</translation>
    </message>
    <message>
        <source>Request completed succesfully</source>
        <translation>Requisição concluída com sucesso</translation>
    </message>
    <message>
        <source>Starting smart whois request: query=%1</source>
        <translation>Iniciando requisição WHOIS inteligente: consulta=%1</translation>
    </message>
    <message>
        <source>Starting %1 request: host=%2, port=%3, query=%4</source>
        <translation>Iniciando requisição %1: host=%2, porta=%3, consulta=%4</translation>
    </message>
    <message>
        <source>Socket error: %1</source>
        <translation>Erro de socket: %1</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 lines were kept</source>
        <translation>Resposta cortada: só as primeiras %1 linhas foram mantidas</translation>
    </message>
    <message>
        <source>Answer cut: only the first %1 bytes were kept</source>
        <translation>Resposta cortada: só os primeiros %1 bytes foram mantidos</translation>
    </message>
    <message>
        <source>Answer cut: the server had not finished it within the time-out of %1 seconds</source>
        <translation>Resposta cortada: o servidor não a terminou dentro do tempo limite de %1 segundos</translation>
    </message>
    <message>
        <source>The gateway redirected to %1; redirects are not followed, so the gateway&apos;s own page is shown</source>
        <translation>O gateway redirecionou para %1; redirecionamentos não são seguidos, então a própria página do gateway é mostrada</translation>
    </message>
    <message>
        <source>Sorry, CIDR part will be removed from query</source>
        <translation>Desculpe, a parte CIDR será removida da consulta</translation>
    </message>
    <message>
        <source>Removing ASN prefix, will re-add as necessary</source>
        <translation>Removendo o prefixo ASN; ele será readicionado se necessário</translation>
    </message>
    <message>
        <source>International domain name %1 will be asked as %2</source>
        <translation>O nome de domínio internacional %1 será consultado como %2</translation>
    </message>
    <message>
        <source>International domain name %1 has no ASCII form; it is asked as typed</source>
        <translation>O nome de domínio internacional %1 não tem forma ASCII; ele é consultado como foi digitado</translation>
    </message>
    <message>
        <source>Asking for %1, the registered domain of %2</source>
        <translation>Consultando %1, o domínio registrado de %2</translation>
    </message>
    <message>
        <source>Unable to determine how to handle request</source>
        <translation>Não foi possível determinar como tratar a requisição</translation>
    </message>
    <message>
        <source>No records found.</source>
        <translation>Nenhum registro encontrado.</translation>
    </message>
    <message>
        <source>%1 does not serve this query (&quot;%2&quot;); that is no answer</source>
        <translation>%1 não atende esta consulta (&quot;%2&quot;); isso não é uma resposta</translation>
    </message>
    <message>
        <source>Trying to remove left part of domain name</source>
        <translation>Tentando remover a parte esquerda do nome de domínio</translation>
    </message>
    <message>
        <source>RDAP not asked: no registry holds %1</source>
        <translation>RDAP não consultado: nenhum registro detém %1</translation>
    </message>
    <message>
        <source>Asking RDAP for %1</source>
        <translation>Consultando o RDAP para %1</translation>
    </message>
    <message>
        <source>Protocol for %1: %2</source>
        <translation>Protocolo para %1: %2</translation>
    </message>
    <message>
        <source>%1 had nothing for this query; asking %2</source>
        <translation>%1 não tinha nada para esta consulta; consultando %2</translation>
    </message>
    <message>
        <source>%1 failed: %2; asking %3</source>
        <translation>%1 falhou: %2; consultando %3</translation>
    </message>
    <message>
        <source>Querying fallback server %1</source>
        <translation>Consultando o servidor alternativo %1</translation>
    </message>
    <message>
        <source>Ambiguous query: %1</source>
        <translation>Consulta ambígua: %1</translation>
    </message>
    <message>
        <source>Trash pattern %1 is too costly on this answer; what it would remove is kept</source>
        <translation>O padrão de lixo %1 é custoso demais nesta resposta; o que ele removeria é mantido</translation>
    </message>
    <message>
        <source>Trash removal stopped after %1 seconds; the rest of the answer is kept as it came</source>
        <translation>A remoção de lixo parou após %1 segundos; o resto da resposta é mantido como chegou</translation>
    </message>
    <message>
        <source>The trash patterns of %1 would remove every record line of this answer; it is shown unfiltered</source>
        <translation>Os padrões de lixo de %1 removeriam todas as linhas com dados desta resposta; ela é mostrada sem filtro</translation>
    </message>
    <message>
        <source>Referral pattern %1 is too costly on this answer and was not used for the rest of it</source>
        <translation>O padrão de encaminhamento %1 é custoso demais nesta resposta e não foi usado no restante dela</translation>
    </message>
    <message>
        <source>Referral search stopped after %1 seconds: the referral patterns are too slow on this answer</source>
        <translation>A busca de encaminhamentos parou após %1 segundos: os padrões de encaminhamento são lentos demais nesta resposta</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: that server was already asked</source>
        <translation>Encaminhamento para %1 não seguido: esse servidor já foi consultado</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: a request follows at most %n referrals</source>
        <translation>Encaminhamento para %1 não seguido: uma requisição segue no máximo %n encaminhamentos</translation>
    </message>
    <message>
        <source>Referral found: %1</source>
        <translation>Encaminhamento encontrado: %1</translation>
    </message>
    <message>
        <source>Disambiguation request for %1 not made: requests nest at most %n deep</source>
        <translation>Requisição de desambiguação para %1 não feita: as requisições se aninham no máximo %n níveis</translation>
    </message>
    <message>
        <source>Disambiguation request...</source>
        <translation>Requisição de desambiguação...</translation>
    </message>
    <message>
        <source>RDAP bootstrap names %1 for %2</source>
        <translation>O bootstrap RDAP indica %1 para %2</translation>
    </message>
    <message>
        <source>No RDAP service known for %1; asking the redirect service %2</source>
        <translation>Nenhum serviço RDAP conhecido para %1; consultando o serviço de redirecionamento %2</translation>
    </message>
    <message>
        <source>No RDAP service known for %1</source>
        <translation>Nenhum serviço RDAP conhecido para %1</translation>
    </message>
    <message>
        <source>RDAP redirect to %1</source>
        <translation>Redirecionamento RDAP para %1</translation>
    </message>
    <message>
        <source>RDAP answer of %1 cut at its size limit and not shown</source>
        <translation>Resposta RDAP de %1 cortada no seu limite de tamanho e não mostrada</translation>
    </message>
    <message>
        <source>RDAP service answered with HTTP status %1</source>
        <translation>O serviço RDAP respondeu com o status HTTP %1</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2 and asks to come back in %3 s; waiting, then asking again</source>
        <translation>%1 respondeu HTTP %2 e pede para voltar em %3 s; aguardando para consultar de novo</translation>
    </message>
    <message>
        <source>%1 refuses to answer for now (HTTP %2, a rate limit)</source>
        <translation>%1 se recusa a responder por ora (HTTP %2, um limite de frequência)</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Registrar link %1 not followed: %2</source>
        <translation>Link do registrador %1 não seguido: %2</translation>
    </message>
    <message>
        <source>Registrar RDAP record: %1</source>
        <translation>Ficha RDAP do registrador: %1</translation>
    </message>
    <message>
        <source>Registrar RDAP record not read: %1</source>
        <translation>Ficha RDAP do registrador não lida: %1</translation>
    </message>
    <message>
        <source>Query refused, nothing was sent: %1</source>
        <translation>Consulta recusada, nada foi enviado: %1</translation>
    </message>
    <message>
        <source>Answered without a server: %1</source>
        <translation>Respondida sem servidor: %1</translation>
    </message>
    <message>
        <source>AS number %1 will be asked as AS%2</source>
        <translation>O número AS %1 será consultado como AS%2</translation>
    </message>
    <message>
        <source>Request stopped</source>
        <translation>Requisição interrompida</translation>
    </message>
    <message>
        <source>Answer to %1 taken from the cache: fetched %2 ago, at %3; nothing was sent</source>
        <translation>Resposta para %1 tirada do cache: obtida há %2 (%3); nada foi enviado</translation>
    </message>
    <message>
        <source>No stored answer to %1; nothing was sent</source>
        <translation>Nenhuma resposta salva para %1; nada foi enviado</translation>
    </message>
    <message>
        <source>Referral to %1 not followed: %2</source>
        <translation>Encaminhamento para %1 não seguido: %2</translation>
    </message>
    <message>
        <source>Redirect refused: from %1 to %2: %3</source>
        <translation>Redirecionamento recusado: de %1 para %2: %3</translation>
    </message>
    <message>
        <source>%1 answered HTTP %2: the service is unavailable for now</source>
        <translation>%1 respondeu HTTP %2: o serviço está indisponível por ora</translation>
    </message>
    <message>
        <source>%1 cannot be reached over HTTPS (%2); asking it over plain HTTP: the answer comes unencrypted</source>
        <translation>%1 não pode ser acessado por HTTPS (%2); consultando por HTTP simples: a resposta chega sem criptografia</translation>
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
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LookupForm</name>
    <message>
        <source>The synopsis asks the network, so it is not made for an answer reopened from the history.</source>
        <translation>O resumo consulta a rede, então ele não é gerado para uma resposta reaberta do histórico.</translation>
    </message>
    <message>
        <source>─── %1 ───</source>
        <extracomment>Line between two servers&apos; answers in the Raw view; %1 the server&apos;s host name.</extracomment>
        <translation>─── %1 ───</translation>
    </message>
    <message>
        <source>Answer cut</source>
        <translation>Resposta cortada</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Um resumo será gerado quando você executar um rastreamento.</translation>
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
        <translation>Um domínio, um endereço IP, um número de AS, um identificador (handle), um e-mail ou um endereço web</translation>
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
        <translation>O servidor a consultar, ou Automático para encontrá-lo</translation>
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
        <translation>Resposta</translation>
    </message>
    <message>
        <source>Raw</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Raw answer</source>
        <translation>Resposta bruta</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
</context>
<context>
    <name>LookupJudge</name>
    <message>
        <source>HTTP status %1</source>
        <extracomment>Why an RDAP lookup failed; %1 the HTTP status code, a number.</extracomment>
        <translation>Status HTTP %1</translation>
    </message>
    <message>
        <source>Stopped before it was done</source>
        <translation>Interrompida antes de terminar</translation>
    </message>
    <message>
        <source>%1 answered that the service is unavailable for now</source>
        <translation>%1 respondeu que o serviço está indisponível por ora</translation>
    </message>
    <message>
        <source>%1 refused to answer for now (a rate limit or quota)</source>
        <translation>%1 se recusou a responder por ora (um limite de frequência ou cota)</translation>
    </message>
    <message>
        <source>No server answers for this query</source>
        <translation>Nenhum servidor responde a esta consulta</translation>
    </message>
    <message>
        <source>No records found</source>
        <translation>Nenhum registro encontrado</translation>
    </message>
    <message>
        <source>The answer was cut before its end: the time-out or a size limit ended it</source>
        <translation>A resposta foi cortada antes do fim: o tempo limite ou um limite de tamanho a encerrou</translation>
    </message>
</context>
<context>
    <name>LookupPreferences</name>
    <message>
        <source>Automatic: RDAP first where registries must run it</source>
        <translation>Automático: RDAP primeiro onde os registros são obrigados a oferecê-lo</translation>
    </message>
    <message>
        <source>WHOIS first, then RDAP</source>
        <translation>WHOIS primeiro, depois RDAP</translation>
    </message>
    <message>
        <source>RDAP only</source>
        <translation>Somente RDAP</translation>
    </message>
    <message>
        <source>Automatic asks RDAP first for generic top-level domains and for addresses and AS numbers, WHOIS first for country codes; either turns to the other when it has nothing.</source>
        <translation>Automático consulta primeiro o RDAP para domínios genéricos de primeiro nível e para endereços e números AS, e primeiro o WHOIS para códigos de país; cada um recorre ao outro quando não obtém nada.</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Sem proxy</translation>
    </message>
    <message>
        <source>SOCKS5 (host names resolved by the proxy)</source>
        <translation>SOCKS5 (o proxy resolve os nomes de host)</translation>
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
        <translation>P&amp;orta:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuário:</translation>
    </message>
    <message>
        <source>Pass&amp;word:</source>
        <translation>&amp;Senha:</translation>
    </message>
    <message>
        <source>A proxy needs the name or address of its host.</source>
        <translation>Um proxy precisa do nome ou do endereço do seu host.</translation>
    </message>
    <message>
        <source>Proxy password</source>
        <translation>Senha do proxy</translation>
    </message>
</context>
<context>
    <name>LookupReport</name>
    <message>
        <source>[the answer was cut before its end: the time-out or a size limit ended it]</source>
        <translation>[a resposta foi cortada antes do fim: o tempo limite ou um limite de tamanho a encerrou]</translation>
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
        <translation>kestova-whois: %1; tente novamente mais tarde
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: no server answers for this query; name one with -s
</source>
        <extracomment>Standard error; %1 the query as typed. -s is the option, not translated.</extracomment>
        <translation>kestova-whois: %1: nenhum servidor responde a esta consulta; indique um com -s
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: available: the registry holds no such name
</source>
        <translation>kestova-whois: %1: disponível: o registro não tem esse nome
</translation>
    </message>
    <message>
        <source>kestova-whois: %1: reserved: the registry withholds the name
</source>
        <translation>kestova-whois: %1: reservado: o registro retém o nome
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
        <translation>Sem correspondência: %1</translation>
    </message>
    <message>
        <source>the registry holds no such name</source>
        <translation>o registro não tem esse nome</translation>
    </message>
    <message>
        <source>Reserved: the registry withholds the name</source>
        <translation>Reservado: o registro retém o nome</translation>
    </message>
    <message>
        <source>Answered locally: special-use space, nobody was asked</source>
        <translation>Respondida localmente: espaço de uso especial, ninguém foi consultado</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <extracomment>The status bar after a lookup; %1 why it failed, e.g. &quot;whois.example: host not found&quot;.</extracomment>
        <translation>Falhou: %1</translation>
    </message>
    <message>
        <source>No service: no server answers for this query</source>
        <translation>Sem serviço: nenhum servidor responde a esta consulta</translation>
    </message>
    <message>
        <source>Refused for now: %1</source>
        <extracomment>The status bar after a lookup; %1 the server&apos;s words or the reason it refused (a rate limit).</extracomment>
        <translation>Recusada por ora: %1</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompida</translation>
    </message>
    <message>
        <source>Not sent: %1</source>
        <extracomment>The status bar; %1 why the query was not sent (e.g. it is no valid name).</extracomment>
        <translation>Não enviada: %1</translation>
    </message>
    <message>
        <source>%1 (a stored answer)</source>
        <extracomment>The status bar when the answer came from the store; %1 one of the lines above.</extracomment>
        <translation>%1 (uma resposta salva)</translation>
    </message>
    <message>
        <source>The answer above was cut before its end: the time-out or a size limit ended it.</source>
        <translation>A resposta acima foi cortada antes do fim: o tempo limite ou um limite de tamanho a encerrou.</translation>
    </message>
    <message>
        <source>No match: %1.</source>
        <translation>Sem correspondência: %1.</translation>
    </message>
    <message>
        <source>the registry holds no such name or object</source>
        <translation>o registro não tem esse nome nem esse objeto</translation>
    </message>
    <message>
        <source>The registry withholds this name: it is reserved, blocked or premium.</source>
        <translation>O registro retém este nome: ele é reservado, bloqueado ou premium.</translation>
    </message>
    <message>
        <source>No answer came.</source>
        <translation>Nenhuma resposta chegou.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Check the network connection, the proxy settings, and whether the server is up, then try again.</source>
        <translation>Verifique a conexão de rede, as configurações do proxy e se o servidor está no ar, e tente novamente.</translation>
    </message>
    <message>
        <source>No server answers for this query: the server list names none for it.</source>
        <translation>Nenhum servidor responde a esta consulta: a lista de servidores não indica nenhum para ela.</translation>
    </message>
    <message>
        <source>Choose a server in the Server box, or set a fallback server in the preferences.</source>
        <translation>Escolha um servidor no campo Servidor ou defina um servidor alternativo nas preferências.</translation>
    </message>
    <message>
        <source>No answer: %1.</source>
        <translation>Sem resposta: %1.</translation>
    </message>
    <message>
        <source>The server limits how often it may be asked. Try again in a few minutes.</source>
        <translation>O servidor limita a frequência das consultas. Tente novamente em alguns minutos.</translation>
    </message>
    <message>
        <source>The lookup was stopped before an answer came.</source>
        <translation>A consulta foi interrompida antes de chegar uma resposta.</translation>
    </message>
    <message>
        <source>The query was not sent: %1</source>
        <translation>A consulta não foi enviada: %1</translation>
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
        <translation>Consultas &amp;recentes</translation>
    </message>
    <message>
        <source>&amp;Watch List</source>
        <translation>&amp;Lista de monitoramento</translation>
    </message>
    <message>
        <source>Follow domain names: changes, expiries, a calendar of renewals</source>
        <translation>Monitorar nomes de domínio: alterações, expirações e um calendário de renovações</translation>
    </message>
    <message>
        <source>&amp;Name Search</source>
        <translation>&amp;Pesquisa de nomes</translation>
    </message>
    <message>
        <source>Under which endings is a name still free?</source>
        <translation>Em quais terminações um nome ainda está livre?</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>Ocultar o texto da barra de ferramentas</translation>
    </message>
    <message>
        <source>Show Toolbar Text</source>
        <translation>Mostrar o texto da barra de ferramentas</translation>
    </message>
    <message>
        <source>A newer version of Kestova is available.
Do you want to download version %1 ?</source>
        <extracomment>Asked when a newer version is out; %1 its version number, e.g. 2.1.5.</extracomment>
        <translation>Uma versão mais recente do Kestova está disponível.
Deseja baixar a versão %1?</translation>
    </message>
    <message>
        <source>No queries yet</source>
        <translation>Nenhuma consulta ainda</translation>
    </message>
    <message>
        <source>%1 - %2 - %3, %4</source>
        <extracomment>An entry of File &gt; Recent Queries: %1 the query, %2 the server asked (or Smart), %3 the lookup&apos;s status, %4 the date and time it ran.</extracomment>
        <translation>%1 - %2 - %3, %4</translation>
    </message>
    <message>
        <source>%1 is watched already.</source>
        <extracomment>Status bar after Watch on the facts card; %1 a domain name.</extracomment>
        <translation>%1 já está sendo monitorado.</translation>
    </message>
    <message>
        <source>%1 is on the watch list.</source>
        <translation>%1 está na lista de monitoramento.</translation>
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
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Window</source>
        <translation>&amp;Janela</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>toolBar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barra de ferramentas</translation>
    </message>
    <message>
        <source>&amp;New Window</source>
        <translation>&amp;Nova janela</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Stop the running request</source>
        <translation>Parar a consulta em andamento</translation>
    </message>
    <message>
        <source>&amp;Batch Lookup...</source>
        <translation>Consulta em &amp;lote...</translation>
    </message>
    <message>
        <source>&amp;Save Result...</source>
        <translation>&amp;Salvar resultado...</translation>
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
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Clear Answer</source>
        <translation>Limpar resposta</translation>
    </message>
    <message>
        <source>Clear Log</source>
        <translation>Limpar log</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferências...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Sobre...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Verificar &amp;atualizações</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Hide Toolbar Text</source>
        <translation>Ocultar texto da barra de ferramentas</translation>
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
        <translation>O nome tem servidores de nomes no DNS</translation>
    </message>
    <message>
        <source>The DNS gave no answer</source>
        <translation>O DNS não deu resposta</translation>
    </message>
</context>
<context>
    <name>NameSearchTableModel</name>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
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
        <translation>Sem serviço</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>Desconhecido: recusado por ora</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation>Veredito</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expira</translation>
    </message>
</context>
<context>
    <name>NameSearchWindow</name>
    <message>
        <source>Name Search</source>
        <translation>Pesquisa de nomes</translation>
    </message>
    <message>
        <source>One name or several, separated by commas</source>
        <translation>Um nome ou vários, separados por vírgulas</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nome:</translation>
    </message>
    <message>
        <source>A set of TLDs, or your own list such as com,net,org</source>
        <translation>Um conjunto de TLDs, ou sua própria lista, como com,net,org</translation>
    </message>
    <message>
        <source>&amp;TLDs:</source>
        <translation>&amp;TLDs:</translation>
    </message>
    <message>
        <source>Prefixes, as in get,try</source>
        <translation>Prefixos, como get,try</translation>
    </message>
    <message>
        <source>Suffixes, as in hub,ly</source>
        <translation>Sufixos, como hub,ly</translation>
    </message>
    <message>
        <source>Also:</source>
        <translation>Também:</translation>
    </message>
    <message>
        <source>Ask the &amp;DNS first</source>
        <translation>Consultar o &amp;DNS primeiro</translation>
    </message>
    <message>
        <source>A name with name servers in the DNS is registered; its registry is not asked</source>
        <translation>Um nome com servidores de nomes no DNS está registrado; o registro dele não é consultado</translation>
    </message>
    <message>
        <source>Only a&amp;vailable</source>
        <translation>Somente dis&amp;poníveis</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Pe&amp;squisar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Pa&amp;rar</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Export as CSV...</source>
        <translation>&amp;Exportar como CSV...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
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
        <translation>Digite um nome para pesquisar.</translation>
    </message>
    <message>
        <source>No TLD to search: %1 names none.</source>
        <extracomment>Status of Name Search; %1 the preset or list the user typed.</extracomment>
        <translation>Nenhum TLD para pesquisar: %1 não indica nenhum.</translation>
    </message>
    <message>
        <source>Export the Names</source>
        <translation>Exportar os nomes</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Arquivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <extracomment>%1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n names, %2 available</source>
        <extracomment>Status of a running Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>%1 de %n nome, disponíveis: %2</numerusform>
            <numerusform>%1 de %n nomes, disponíveis: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %1 of %n names, %2 available</source>
        <extracomment>Status of a stopped Name Search; %1 names checked, %n names in all, %2 available ones.</extracomment>
        <translation>
            <numerusform>Interrompida: %1 de %n nome, disponíveis: %2</numerusform>
            <numerusform>Interrompida: %1 de %n nomes, disponíveis: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n names, %1 available</source>
        <extracomment>Status after a Name Search; %n names checked, %1 available ones.</extracomment>
        <translation>
            <numerusform>%n nome, disponíveis: %1</numerusform>
            <numerusform>%n nomes, disponíveis: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>OutputFile</name>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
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
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Forget every query in the history, and the answers kept for them?</source>
        <translation>Esquecer todas as consultas do histórico e as respostas guardadas para elas?</translation>
    </message>
    <message>
        <source>History Cleared</source>
        <translation>Histórico limpo</translation>
    </message>
    <message>
        <source>History Not Cleared</source>
        <translation>Histórico não limpo</translation>
    </message>
    <message>
        <source>&amp;Report command of watch list checks:</source>
        <translation>Comando de &amp;relatório das verificações da lista de monitoramento:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Run after each check of the Watch List window that has something to report, with the reports as JSON ({&quot;reports&quot;: [...]}) on its standard input. Words are split as a shell would, but no shell runs it.</source>
        <extracomment>Tool tip of the report command field; the JSON key &quot;reports&quot; stays as it is.</extracomment>
        <translation>Executado após cada verificação da janela Lista de monitoramento que tenha algo a relatar, com os relatórios como JSON ({&quot;reports&quot;: [...]}) na sua entrada padrão. As palavras são separadas como um shell faria, mas nenhum shell o executa.</translation>
    </message>
</context>
<context>
    <name>PreferencesDialogClass</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Preference pages</source>
        <translation>Páginas de preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Enable automatic update check at startup</source>
        <translation>Verificar atualizações automaticamente ao iniciar</translation>
    </message>
    <message>
        <source>Server timeout:</source>
        <translation>Tempo limite do servidor:</translation>
    </message>
    <message>
        <source>Server timeout in seconds</source>
        <translation>Tempo limite do servidor em segundos</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Answer again from the cache for:</source>
        <translation>Reutilizar respostas do cache por:</translation>
    </message>
    <message>
        <source>How long an answer is given again without asking the server; 0 turns the cache off. Shift with Go always asks the server.</source>
        <translation>Por quanto tempo uma resposta é mostrada de novo sem consultar o servidor; 0 desativa o cache. Shift com Consultar sempre consulta o servidor.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>Forgets the queries run so far and the answers stored for them.</source>
        <translation>Esquece as consultas feitas até agora e as respostas guardadas para elas.</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Limpar histórico</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Server Response Header:</source>
        <translation>Cabeçalho da resposta do servidor:</translation>
    </message>
    <message>
        <source>Server response header text colour</source>
        <translation>Cor do texto do cabeçalho da resposta do servidor</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Server response header background colour</source>
        <translation>Cor de fundo do cabeçalho da resposta do servidor</translation>
    </message>
    <message>
        <source>Background colour</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Server response header font</source>
        <translation>Fonte do cabeçalho da resposta do servidor</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Server response header example</source>
        <translation>Exemplo do cabeçalho da resposta do servidor</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Exemplo</translation>
    </message>
    <message>
        <source>Server Response Content:</source>
        <translation>Conteúdo da resposta do servidor:</translation>
    </message>
    <message>
        <source>Server response content text colour</source>
        <translation>Cor do texto do conteúdo da resposta do servidor</translation>
    </message>
    <message>
        <source>Server response content background colour</source>
        <translation>Cor de fundo do conteúdo da resposta do servidor</translation>
    </message>
    <message>
        <source>Server response content font</source>
        <translation>Fonte do conteúdo da resposta do servidor</translation>
    </message>
    <message>
        <source>Server response content example</source>
        <translation>Exemplo do conteúdo da resposta do servidor</translation>
    </message>
    <message>
        <source>Log Information Message:</source>
        <translation>Mensagens informativas do log:</translation>
    </message>
    <message>
        <source>Log information message colour</source>
        <translation>Cor das mensagens informativas do log</translation>
    </message>
    <message>
        <source>Log information message font</source>
        <translation>Fonte das mensagens informativas do log</translation>
    </message>
    <message>
        <source>Log information message example</source>
        <translation>Exemplo de mensagem informativa do log</translation>
    </message>
    <message>
        <source>Log Warnings:</source>
        <translation>Avisos do log:</translation>
    </message>
    <message>
        <source>Log warning colour</source>
        <translation>Cor dos avisos do log</translation>
    </message>
    <message>
        <source>Log warning font</source>
        <translation>Fonte dos avisos do log</translation>
    </message>
    <message>
        <source>Log warning example</source>
        <translation>Exemplo de aviso do log</translation>
    </message>
    <message>
        <source>Log Error Messages:</source>
        <translation>Mensagens de erro do log:</translation>
    </message>
    <message>
        <source>Log error message colour</source>
        <translation>Cor das mensagens de erro do log</translation>
    </message>
    <message>
        <source>Log error message font</source>
        <translation>Fonte das mensagens de erro do log</translation>
    </message>
    <message>
        <source>Log error message example</source>
        <translation>Exemplo de mensagem de erro do log</translation>
    </message>
    <message>
        <source>WhoIs Servers</source>
        <translation>Servidores WhoIs</translation>
    </message>
    <message>
        <source>Current WhoIs Servers Configuration Date:</source>
        <translation>Data da configuração atual dos servidores WhoIs:</translation>
    </message>
    <message>
        <source>Current WhoIs servers configuration date</source>
        <translation>Data da configuração atual dos servidores WhoIs</translation>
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
        <translation>Usar somente o servidor alternativo</translation>
    </message>
    <message>
        <source>Start Configuration Update</source>
        <translation>Atualizar configuração</translation>
    </message>
</context>
<context>
    <name>ProtocolOrder</name>
    <message>
        <source>RDAP only, although WHOIS was chosen: the registry of .%1 runs no WHOIS service</source>
        <translation>Somente RDAP, embora WHOIS tenha sido escolhido: o registro de .%1 não oferece serviço WHOIS</translation>
    </message>
    <message>
        <source>RDAP only: the registry of .%1 runs no WHOIS service</source>
        <translation>Somente RDAP: o registro de .%1 não oferece serviço WHOIS</translation>
    </message>
    <message>
        <source>RDAP only, as chosen</source>
        <translation>Somente RDAP, conforme escolhido</translation>
    </message>
    <message>
        <source>WHOIS first: .%1 is a country-code top-level domain</source>
        <extracomment>Log line; %1 a top-level domain without its dot, e.g. &quot;de&quot;.</extracomment>
        <translation>WHOIS primeiro: .%1 é um domínio de primeiro nível de código de país</translation>
    </message>
    <message>
        <source>RDAP first: .%1 is a generic top-level domain with an RDAP service</source>
        <translation>RDAP primeiro: .%1 é um domínio genérico de primeiro nível com serviço RDAP</translation>
    </message>
    <message>
        <source>RDAP first: its regional registry has an RDAP service</source>
        <translation>RDAP primeiro: seu registro regional tem serviço RDAP</translation>
    </message>
</context>
<context>
    <name>ProxyChoice</name>
    <message>
        <source>The proxy %1 is neither socks5://host:port nor http://host:port.</source>
        <extracomment>%1 the proxy as the user gave it. socks5://host:port and http://host:port are forms to keep.</extracomment>
        <translation>O proxy %1 não é nem socks5://host:port nem http://host:port.</translation>
    </message>
    <message>
        <source>The proxy %1 names no host.</source>
        <translation>O proxy %1 não indica nenhum host.</translation>
    </message>
    <message>
        <source>The proxy %1 has a path; give only host and port.</source>
        <translation>O proxy %1 tem um caminho; informe só host e porta.</translation>
    </message>
    <message>
        <source>The proxy port of %1 is out of range.</source>
        <translation>A porta do proxy %1 está fora do intervalo.</translation>
    </message>
</context>
<context>
    <name>ProxyPassword</name>
    <message>
        <source>No keyring (the desktop&apos;s Secret Service) is running, so the proxy password is not stored anywhere: it is asked for once each time the program starts.</source>
        <translation>Nenhum chaveiro (o Secret Service da área de trabalho) está em execução, então a senha do proxy não é guardada em lugar nenhum: ela é pedida uma vez cada vez que o programa é iniciado.</translation>
    </message>
    <message>
        <source>no keyring</source>
        <translation>sem chaveiro</translation>
    </message>
    <message>
        <source>The keyring holds no password for this proxy.</source>
        <translation>O chaveiro não tem nenhuma senha para este proxy.</translation>
    </message>
</context>
<context>
    <name>QAbstractSocket</name>
    <message>
        <source>Socket operation timed out</source>
        <translation>A operação do socket excedeu o tempo limite</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Host não encontrado</translation>
    </message>
</context>
<context>
    <name>QNativeSocketEngine</name>
    <message>
        <source>Connection refused</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>Network unreachable</source>
        <translation>Rede inacessível</translation>
    </message>
    <message>
        <source>Host unreachable</source>
        <translation>Host inacessível</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>A conexão excedeu o tempo limite</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Permissão negada</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Proxy password</source>
        <translation>Senha do proxy</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Senha para %1:</translation>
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
        <translation>só endereços HTTPS são seguidos</translation>
    </message>
    <message>
        <source>Not an RDAP address: %1</source>
        <translation>Não é um endereço RDAP: %1</translation>
    </message>
    <message>
        <source>Request cancelled</source>
        <translation>Requisição cancelada</translation>
    </message>
    <message>
        <source>No answer from %1 within %2 ms</source>
        <translation>Nenhuma resposta de %1 em %2 ms</translation>
    </message>
    <message>
        <source>Redirect from %1 to %2 not followed: %3</source>
        <translation>Redirecionamento de %1 para %2 não seguido: %3</translation>
    </message>
    <message numerus="yes">
        <source>More than %n redirects, the last to %1</source>
        <translation>
            <numerusform>Mais de %n redirecionamento, o último para %1</numerusform>
            <numerusform>Mais de %n redirecionamentos, o último para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>Interrompida antes de consultar %1</translation>
    </message>
    <message>
        <source>The answer of %1 could not be read: %2</source>
        <translation>A resposta de %1 não pôde ser lida: %2</translation>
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
        <translation>Expira</translation>
    </message>
    <message>
        <source>Last Changed</source>
        <translation>Última alteração</translation>
    </message>
    <message>
        <source>RDAP Database Updated</source>
        <translation>Banco de dados RDAP atualizado</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferido</translation>
    </message>
    <message>
        <source>Re-registered</source>
        <translation>Registrado novamente</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Excluído</translation>
    </message>
    <message>
        <source>Reinstated</source>
        <translation>Restabelecido</translation>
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
        <translation>[resposta cortada após %1 linhas]</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>%1 by %2</source>
        <extracomment>An event of an RDAP answer; %1 its date, %2 who acted (a registrar&apos;s name or handle).</extracomment>
        <translation>%1 por %2</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Name Server</source>
        <translation>Servidor de nomes</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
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
        <translation>Nome</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organização</translation>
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
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contato</translation>
    </message>
    <message>
        <source>Entity</source>
        <translation>Entidade</translation>
    </message>
    <message>
        <source>Entity (%1)</source>
        <translation>Entidade (%1)</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>Observação</translation>
    </message>
    <message>
        <source>[further entities not shown]</source>
        <translation>[outras entidades não mostradas]</translation>
    </message>
    <message>
        <source>%1 (IANA ID %2)</source>
        <extracomment>%1 a registrar&apos;s name, %2 its IANA number.</extracomment>
        <translation>%1 (ID IANA %2)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Domain Name</source>
        <translation>Nome de domínio</translation>
    </message>
    <message>
        <source>Domain Name (Unicode)</source>
        <translation>Nome de domínio (Unicode)</translation>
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
        <translation>Rede</translation>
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
        <translation>Identificador pai</translation>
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
        <translation>assinado</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>não assinado</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: %1 at byte %2</source>
        <extracomment>%1 the JSON parser&apos;s error (from Qt), %2 the byte offset where it found it.</extracomment>
        <translation>Resposta RDAP malformada: %1 no byte %2</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: not a JSON object</source>
        <translation>Resposta RDAP malformada: não é um objeto JSON</translation>
    </message>
    <message>
        <source>Malformed RDAP answer: no object class and no search results</source>
        <translation>Resposta RDAP malformada: sem classe de objeto e sem resultados de pesquisa</translation>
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
        <translation>o endereço de %1 não pôde ser resolvido a tempo</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4)</source>
        <extracomment>Why a referral is not followed; %1 an address, %2 a special-use range (e.g. 10.0.0.0/8), %3 its name (e.g. Private-Use), %4 the RFC that sets it aside (e.g. RFC 1918).</extracomment>
        <translation>%1 está em %2, %3 (%4)</translation>
    </message>
    <message>
        <source>port %1 is not the HTTPS port 443</source>
        <translation>a porta %1 não é a porta HTTPS 443</translation>
    </message>
    <message>
        <source>port %1 is not a WHOIS port (43 or 4321)</source>
        <translation>a porta %1 não é uma porta WHOIS (43 ou 4321)</translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>the report command is empty</source>
        <translation>o comando de relatório está vazio</translation>
    </message>
    <message>
        <source>%1 could not be started: %2</source>
        <translation>Não foi possível iniciar %1: %2</translation>
    </message>
    <message>
        <source>%1 did not end within %2 s and was stopped</source>
        <translation>%1 não terminou em %2 s e foi interrompido</translation>
    </message>
    <message>
        <source>%1 crashed</source>
        <extracomment>%1 the report command&apos;s program.</extracomment>
        <translation>%1 travou</translation>
    </message>
    <message>
        <source>%1 exited with status %2</source>
        <translation>%1 saiu com o status %2</translation>
    </message>
    <message>
        <source>the report command of the last check is still running</source>
        <translation>o comando de relatório da última verificação ainda está em execução</translation>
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
        <translation>Tempo desde o início da requisição</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds since a lookup began, in the status bar; %1 a number such as 12.3.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Request running</source>
        <translation>Requisição em andamento</translation>
    </message>
    <message>
        <source>Starting the request…</source>
        <translation>Iniciando a requisição…</translation>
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
            <numerusform>Aguardando %n s, como %1 pediu, antes de consultar de novo…</numerusform>
            <numerusform>Aguardando %n s, como %1 pediu, antes de consultar de novo…</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RoutingReport</name>
    <message>
        <source>Show on Map</source>
        <translation>Mostrar no mapa</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;City:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Cidade:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Region:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Região:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Country:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;País:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Longitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Longitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Latitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;tr&gt;&lt;td width=&quot;100&quot;&gt;Latitude:&lt;/td&gt;&lt;td&gt;&lt;b&gt;%1&lt;/b&gt;%2&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The IP address &lt;b&gt;%1&lt;/b&gt; is part of the network prefix &lt;b&gt;%2&lt;/b&gt; whose origin autonomous system is &lt;b&gt;%3&lt;/b&gt;.</source>
        <translation>O endereço IP &lt;b&gt;%1&lt;/b&gt; faz parte do prefixo de rede &lt;b&gt;%2&lt;/b&gt;, cujo sistema autônomo de origem é &lt;b&gt;%3&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>The best point of lawful intercept is within the facilities of &lt;b&gt;</source>
        <translation>O melhor ponto de interceptação legal fica nas instalações de &lt;b&gt;</translation>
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
        <translation>Nenhum TLD para pesquisar: %1 não indica nenhum.</translation>
    </message>
    <message numerus="yes">
        <source>kestova-whois: %n name(s) on %1 registry back-end(s); %2 need no query; at most about %3 when the DNS knows none of them
</source>
        <translation>
            <numerusform>kestova-whois: %n nome em %1 plataforma(s) de registro; %2 não precisam de consulta; no máximo cerca de %3 quando o DNS não conhece nenhum
</numerusform>
            <numerusform>kestova-whois: %n nomes em %1 plataforma(s) de registro; %2 não precisam de consulta; no máximo cerca de %3 quando o DNS não conhece nenhum deles
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchOptions</name>
    <message>
        <source>Ask under which TLDs each LABEL (comma-separated) is still free; rows stream as they come. Exits with 0 when some name is available, else 1.</source>
        <translation>Pesquisar em quais TLDs cada LABEL (separados por vírgulas) ainda está livre; as linhas aparecem conforme chegam. Sai com 0 quando algum nome está disponível, senão com 1.</translation>
    </message>
    <message>
        <source>LABELS</source>
        <translation>LABELS</translation>
    </message>
    <message>
        <source>The TLDs of a search: a preset (popular, the default; tech; country; generic; all; or one of your own) or a list such as com,net,org.</source>
        <translation>Os TLDs de uma pesquisa: um conjunto predefinido (popular, o padrão; tech; country; generic; all; ou um seu) ou uma lista como com,net,org.</translation>
    </message>
    <message>
        <source>PRESET|LIST</source>
        <translation>PRESET|LIST</translation>
    </message>
    <message>
        <source>Also search each label with these prefixes, as in get,try.</source>
        <translation>Pesquisar também cada rótulo com estes prefixos, como get,try.</translation>
    </message>
    <message>
        <source>LIST</source>
        <translation>LIST</translation>
    </message>
    <message>
        <source>Also search each label with these suffixes, as in hub,ly.</source>
        <translation>Pesquisar também cada rótulo com estes sufixos, como hub,ly.</translation>
    </message>
    <message>
        <source>Show only the names of a search that are available.</source>
        <translation>Mostrar só os nomes de uma pesquisa que estão disponíveis.</translation>
    </message>
    <message>
        <source>Ask the registry of every name of a search; without it, a name with name servers in the DNS counts as registered and its registry is not asked.</source>
        <translation>Consultar o registro de cada nome de uma pesquisa; sem esta opção, um nome com servidores de nomes no DNS conta como registrado e o registro dele não é consultado.</translation>
    </message>
    <message>
        <source>--search takes its labels as its value, not as a query.</source>
        <translation>--search recebe seus rótulos como valor, não como consulta.</translation>
    </message>
    <message>
        <source>--search cannot be combined with --%1.</source>
        <translation>--search não pode ser combinado com --%1.</translation>
    </message>
    <message>
        <source>--search needs at least one label.</source>
        <translation>--search precisa de pelo menos um rótulo.</translation>
    </message>
    <message>
        <source>--tlds is empty.</source>
        <translation>--tlds está vazio.</translation>
    </message>
    <message>
        <source>The format of a search must be text, csv, jsonl or json.</source>
        <translation>O formato de uma pesquisa deve ser text, csv, jsonl ou json.</translation>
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
        <translation>%1/%2 nomes (%3), %4/s, faltam %5</translation>
    </message>
    <message>
        <source>unknown time</source>
        <translation>tempo desconhecido</translation>
    </message>
</context>
<context>
    <name>ServerAddress</name>
    <message>
        <source>The port &quot;%1&quot; is no number from 1 to 65535.</source>
        <translation>A porta &quot;%1&quot; não é um número de 1 a 65535.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; lacks the closing bracket of its IPv6 address.</source>
        <translation>Falta ao servidor &quot;%1&quot; o colchete de fechamento do seu endereço IPv6.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has text after its bracketed address that is no port.</source>
        <translation>O servidor &quot;%1&quot; tem, depois do endereço entre colchetes, um texto que não é uma porta.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in brackets is no IPv6 address.</source>
        <translation>&quot;%1&quot; entre colchetes não é um endereço IPv6.</translation>
    </message>
    <message>
        <source>The server &quot;%1&quot; has more than one colon; write an IPv6 address with a port in brackets, as in [2001:db8::1]:43.</source>
        <translation>O servidor &quot;%1&quot; tem mais de um dois-pontos; escreva um endereço IPv6 com porta entre colchetes, como em [2001:db8::1]:43.</translation>
    </message>
    <message>
        <source>The server name is empty.</source>
        <translation>O nome do servidor está vazio.</translation>
    </message>
</context>
<context>
    <name>ServerExchange</name>
    <message>
        <source>Stopped before %1 was asked</source>
        <translation>Interrompida antes de consultar %1</translation>
    </message>
</context>
<context>
    <name>ServerListChoice</name>
    <message>
        <source>Cannot use the server list %1: %2</source>
        <translation>Não é possível usar a lista de servidores %1: %2</translation>
    </message>
</context>
<context>
    <name>ServerListDocument</name>
    <message>
        <source>the document has a document type declaration</source>
        <translation>o documento tem uma declaração de tipo de documento</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>o documento tem aninhamento profundo demais</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>o documento faz referência a uma entidade não declarada</translation>
    </message>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>o documento tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>linha %1, coluna %2: %3</translation>
    </message>
</context>
<context>
    <name>ServerListLocation</name>
    <message>
        <source>The server list %1 cannot be read (%2) and could not be moved aside.</source>
        <extracomment>%1 the server list file&apos;s path, %2 why it cannot be read.</extracomment>
        <translation>A lista de servidores %1 não pode ser lida (%2) e não pôde ser movida para o lado.</translation>
    </message>
    <message>
        <source>The server list %1 could not be read (%2). It was moved to %3 and the list %4 is used instead.</source>
        <extracomment>%1 the unreadable file&apos;s path, %2 why, %3 where it was moved, %4 the list used instead.</extracomment>
        <translation>A lista de servidores %1 não pôde ser lida (%2). Ela foi movida para %3 e a lista %4 é usada no lugar dela.</translation>
    </message>
</context>
<context>
    <name>ServerListReader</name>
    <message>
        <source>the document is larger than %1 bytes</source>
        <translation>o documento tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>the document has a document type declaration</source>
        <translation>o documento tem uma declaração de tipo de documento</translation>
    </message>
    <message>
        <source>the document refers to an undeclared entity</source>
        <translation>o documento faz referência a uma entidade não declarada</translation>
    </message>
    <message>
        <source>the document nests too deeply</source>
        <translation>o documento tem aninhamento profundo demais</translation>
    </message>
</context>
<context>
    <name>ServerListUpdateDialogClass</name>
    <message>
        <source>Checking for Servers List Updates</source>
        <translation>Verificando atualizações da lista de servidores</translation>
    </message>
    <message>
        <source>Checking for Updates....</source>
        <translation>Verificando atualizações....</translation>
    </message>
</context>
<context>
    <name>ShellWords</name>
    <message>
        <source>the command has an unterminated single quote</source>
        <translation>o comando tem uma aspa simples sem fechamento</translation>
    </message>
    <message>
        <source>the command has an unterminated double quote</source>
        <translation>o comando tem uma aspa dupla sem fechamento</translation>
    </message>
    <message>
        <source>the command ends in a backslash</source>
        <translation>o comando termina com uma barra invertida</translation>
    </message>
</context>
<context>
    <name>SmartResolver</name>
    <message>
        <source>The top-level domain .%1 has left the root zone: no name under it exists any more, and no registry answers for it.</source>
        <translation>O domínio de primeiro nível .%1 saiu da zona raiz: nenhum nome sob ele existe mais, e nenhum registro responde por ele.</translation>
    </message>
    <message>
        <source>local answer</source>
        <translation>resposta local</translation>
    </message>
    <message>
        <source>%1 does not answer for this query: %2</source>
        <translation>%1 não responde a esta consulta: %2</translation>
    </message>
    <message>
        <source>The RDAP service gave no usable answer</source>
        <translation>O serviço RDAP não deu nenhuma resposta utilizável</translation>
    </message>
</context>
<context>
    <name>SocketConnector</name>
    <message>
        <source>Stopped while connecting to %1</source>
        <translation>Interrompida ao conectar a %1</translation>
    </message>
</context>
<context>
    <name>SpecialUse</name>
    <message>
        <source>&quot;this network&quot; addresses</source>
        <translation>endereços de &quot;esta rede&quot;</translation>
    </message>
    <message>
        <source>private-use address space</source>
        <translation>espaço de endereços de uso privado</translation>
    </message>
    <message>
        <source>shared address space for carrier-grade NAT</source>
        <translation>espaço de endereços compartilhado para NAT de operadora (CGNAT)</translation>
    </message>
    <message>
        <source>loopback addresses</source>
        <translation>endereços de loopback</translation>
    </message>
    <message>
        <source>link-local addresses</source>
        <translation>endereços de link local</translation>
    </message>
    <message>
        <source>IETF protocol assignments</source>
        <translation>atribuições de protocolo do IETF</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-1)</source>
        <translation>endereços de documentação (TEST-NET-1)</translation>
    </message>
    <message>
        <source>benchmarking addresses</source>
        <translation>endereços para testes de desempenho</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-2)</source>
        <translation>endereços de documentação (TEST-NET-2)</translation>
    </message>
    <message>
        <source>documentation addresses (TEST-NET-3)</source>
        <translation>endereços de documentação (TEST-NET-3)</translation>
    </message>
    <message>
        <source>multicast addresses</source>
        <translation>endereços multicast</translation>
    </message>
    <message>
        <source>the limited broadcast address</source>
        <translation>o endereço de broadcast limitado</translation>
    </message>
    <message>
        <source>reserved address space</source>
        <translation>espaço de endereços reservado</translation>
    </message>
    <message>
        <source>the unspecified address</source>
        <translation>o endereço não especificado</translation>
    </message>
    <message>
        <source>the loopback address</source>
        <translation>o endereço de loopback</translation>
    </message>
    <message>
        <source>discard-only addresses</source>
        <translation>endereços somente de descarte</translation>
    </message>
    <message>
        <source>documentation addresses</source>
        <translation>endereços de documentação</translation>
    </message>
    <message>
        <source>unique local addresses</source>
        <translation>endereços locais únicos</translation>
    </message>
    <message>
        <source>deprecated site-local addresses</source>
        <translation>endereços site-local (obsoletos)</translation>
    </message>
    <message>
        <source>a reserved AS number</source>
        <translation>um número AS reservado</translation>
    </message>
    <message>
        <source>AS_TRANS, the stand-in for 32-bit AS numbers</source>
        <translation>AS_TRANS, o substituto de números AS de 32 bits</translation>
    </message>
    <message>
        <source>AS numbers for documentation</source>
        <translation>números AS para documentação</translation>
    </message>
    <message>
        <source>private-use AS numbers</source>
        <translation>números AS de uso privado</translation>
    </message>
    <message>
        <source>%1 is %2 (%3). No registry holds it, so no server is asked.</source>
        <translation>%1 é %2 (%3). Nenhum registro o detém, então nenhum servidor é consultado.</translation>
    </message>
    <message>
        <source>%1 is in %2, %3 (%4). No registry holds it, so no server is asked.</source>
        <translation>%1 está em %2, %3 (%4). Nenhum registro o detém, então nenhum servidor é consultado.</translation>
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
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Disponível</translation>
    </message>
    <message>
        <source>Reserved</source>
        <translation>Reservado</translation>
    </message>
    <message>
        <source>Unknown: refused for now</source>
        <translation>Desconhecido: recusado por ora</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 cannot be written: the file is read-only (%2)</source>
        <translation>Não é possível gravar %1: o arquivo é somente leitura (%2)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>StoreHousekeeping</name>
    <message>
        <source>the time of the last housekeeping is missing</source>
        <translation>falta a hora da última manutenção</translation>
    </message>
</context>
<context>
    <name>StorePreparation</name>
    <message>
        <source>The folder of %1 cannot be made.</source>
        <translation>Não é possível criar a pasta de %1.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened: %2</source>
        <translation>Não é possível abrir o banco de dados %1: %2</translation>
    </message>
    <message>
        <source>The database %1 cannot be used and could not be moved aside: %2</source>
        <extracomment>%1 the database file&apos;s path, %2 the system&apos;s reason.</extracomment>
        <translation>O banco de dados %1 não pode ser usado e não pôde ser movido para o lado: %2</translation>
    </message>
    <message>
        <source>The database of answers and history %1 could not be read (%2). It was moved to %3 and a new one was started.</source>
        <translation>O banco de dados de respostas e histórico %1 não pôde ser lido (%2). Ele foi movido para %3 e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>The database of answers and history %1 was written by a newer version of Kestova Pro (version %2 of its tables; this one knows up to %3). It was moved to %4 and a new one was started.</source>
        <translation>O banco de dados de respostas e histórico %1 foi gravado por uma versão mais recente do Kestova Pro (versão %2 das suas tabelas; esta conhece até a %3). Ele foi movido para %4 e um novo foi iniciado.</translation>
    </message>
    <message>
        <source>The database %1 cannot be opened.</source>
        <translation>Não é possível abrir o banco de dados %1.</translation>
    </message>
    <message>
        <source>The database %1 could not be brought up to date: %2</source>
        <translation>O banco de dados %1 não pôde ser atualizado: %2</translation>
    </message>
</context>
<context>
    <name>SynopsisComposer</name>
    <message>
        <source>There is no synopsis data.</source>
        <translation>Não há dados de resumo.</translation>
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
        <translation>ROTEAMENTO</translation>
    </message>
    <message>
        <source>LOCATION</source>
        <translation>LOCALIZAÇÃO</translation>
    </message>
    <message>
        <source>INTERCEPT</source>
        <translation>INTERCEPTAÇÃO</translation>
    </message>
    <message>
        <source>Multiple mail exchangers were found for the e-mail address &lt;b&gt;</source>
        <translation>Foram encontrados vários servidores de e-mail para o endereço &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;. All the records will be listed below, but only the mail exchanger with the highest preference (&lt;b&gt;</source>
        <translation>&lt;/b&gt;. Todos os registros são listados abaixo, mas só o servidor de e-mail com a maior preferência (&lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;) will be used for the analysis.</source>
        <translation>&lt;/b&gt;) será usado na análise.</translation>
    </message>
    <message>
        <source>One mail exchanger was found for the e-mail address &lt;b&gt;</source>
        <translation>Foi encontrado um servidor de e-mail para o endereço &lt;b&gt;</translation>
    </message>
    <message>
        <source>&lt;/b&gt;.</source>
        <translation>&lt;/b&gt;.</translation>
    </message>
    <message>
        <source>&lt;br /&gt;Mail Exchangers (DNS MX records) for &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</source>
        <translation>&lt;br /&gt;Servidores de e-mail (registros DNS MX) de &lt;b&gt;%1&lt;/b&gt;:&lt;/i&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Hostname&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;i&gt;&lt;b&gt;Nome de host&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;IP Address&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;Endereço IP&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;&lt;b&gt;Preference&lt;br /&gt;(lower = more specific)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;&lt;b&gt;Preferência&lt;br /&gt;(menor = mais específico)&lt;/b&gt;&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>&lt;td&gt;&lt;i&gt;A-record only&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</source>
        <translation>&lt;td&gt;&lt;i&gt;Só registro A&lt;/i&gt;&lt;/td&gt;&lt;/tr&gt;</translation>
    </message>
    <message>
        <source>The name &lt;b&gt;%1&lt;/b&gt; did not resolve: DNS holds no address record for it.</source>
        <translation>O nome &lt;b&gt;%1&lt;/b&gt; não foi resolvido: o DNS não tem nenhum registro de endereço para ele.</translation>
    </message>
    <message>
        <source>Multiple DNS address records were found for the hostname &lt;b&gt;%1&lt;/b&gt;. </source>
        <translation>Foram encontrados vários registros de endereço DNS para o nome de host &lt;b&gt;%1&lt;/b&gt;. </translation>
    </message>
    <message>
        <source>All the records will be listed below, but the first record (&lt;b&gt;%1&lt;/b&gt;) will be used for the analysis.</source>
        <translation>Todos os registros são listados abaixo, mas o primeiro (&lt;b&gt;%1&lt;/b&gt;) será usado na análise.</translation>
    </message>
    <message>
        <source>One DNS address record was found for the hostname &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;).</source>
        <translation>Foi encontrado um registro de endereço DNS para o nome de host &lt;b&gt;%1&lt;/b&gt; (&lt;b&gt;%2&lt;/b&gt;).</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Forward DNS (A-records)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;DNS direto (registros A)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Reverse DNS (PTR-record)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;DNS reverso (registro PTR)&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Name&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Nome alternativo&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Alternate Names&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</source>
        <translation>&lt;/td&gt;&lt;/tr&gt;&lt;tr&gt;&lt;td&gt;&lt;b&gt;&lt;i&gt;Nomes alternativos&lt;/i&gt;&lt;/b&gt;&lt;/td&gt;&lt;td&gt;</translation>
    </message>
    <message>
        <source>No routing data for &lt;b&gt;%1&lt;/b&gt;: the routing service %2 could not be asked (%3).</source>
        <translation>Sem dados de roteamento para &lt;b&gt;%1&lt;/b&gt;: não foi possível consultar o serviço de roteamento %2 (%3).</translation>
    </message>
</context>
<context>
    <name>SynopsisRequest</name>
    <message>
        <source>There is currently no mail server associated
with </source>
        <translation>No momento não há nenhum servidor de e-mail associado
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
        <translation>Um resumo será gerado quando você executar um rastreamento.</translation>
    </message>
</context>
<context>
    <name>SynopsisWidgetClass</name>
    <message>
        <source>Generating synopsis...</source>
        <translation>Gerando resumo...</translation>
    </message>
    <message>
        <source>Synopsis progress</source>
        <translation>Progresso do resumo</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Um resumo será gerado quando você fizer uma consulta.</translation>
    </message>
    <message>
        <source>Synopsis</source>
        <translation>Resumo</translation>
    </message>
</context>
<context>
    <name>SynopsisWorker</name>
    <message>
        <source>The previous synopsis is still stopping; trace again to generate one.</source>
        <translation>O resumo anterior ainda está sendo interrompido; rastreie de novo para gerar um.</translation>
    </message>
    <message>
        <source>A synopsis will be generated when you execute a trace.</source>
        <translation>Um resumo será gerado quando você executar um rastreamento.</translation>
    </message>
    <message>
        <source>Generating synopsis...</source>
        <translation>Gerando o resumo...</translation>
    </message>
    <message>
        <source>Generating e-mail synopsis...</source>
        <translation>Gerando o resumo de e-mail...</translation>
    </message>
    <message>
        <source>Generating DNS synopsis...</source>
        <translation>Gerando o resumo de DNS...</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Generating routing synopsis...</source>
        <translation>Gerando o resumo de roteamento...</translation>
    </message>
    <message>
        <source>Generating intercept synopsis...</source>
        <translation>Gerando o resumo de interceptação...</translation>
    </message>
</context>
<context>
    <name>TerminalPrompt</name>
    <message>
        <source>Password for %1: </source>
        <translation>Senha para %1: </translation>
    </message>
</context>
<context>
    <name>TldRouting</name>
    <message>
        <source>No name before the TLD</source>
        <translation>Nenhum nome antes do TLD</translation>
    </message>
    <message>
        <source>Not a valid international name</source>
        <translation>Não é um nome internacional válido</translation>
    </message>
    <message>
        <source>The name holds characters a domain name cannot</source>
        <translation>O nome contém caracteres que um nome de domínio não admite</translation>
    </message>
    <message>
        <source>A name cannot start or end with a hyphen</source>
        <translation>Um nome não pode começar nem terminar com hífen</translation>
    </message>
    <message>
        <source>Hyphens in the third and fourth place are kept for encoded names</source>
        <translation>Hífens na terceira e quarta posições são reservados para nomes codificados</translation>
    </message>
    <message>
        <source>The TLD has left the root zone</source>
        <translation>O TLD saiu da zona raiz</translation>
    </message>
    <message>
        <source>No such TLD in the root zone</source>
        <translation>Esse TLD não existe na zona raiz</translation>
    </message>
    <message>
        <source>The TLD takes no registrations</source>
        <translation>O TLD não aceita registros</translation>
    </message>
    <message>
        <source>No WHOIS server or RDAP service answers for the TLD</source>
        <translation>Nenhum servidor WHOIS ou serviço RDAP responde pelo TLD</translation>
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
        <translation>Uma nova versão do Kestova está disponível.&lt;br&gt;Deseja baixar a versão 2.0?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Atualizar</translation>
    </message>
</context>
<context>
    <name>VersionChecker</name>
    <message>
        <source>%1 is no web address</source>
        <translation>%1 não é um endereço web</translation>
    </message>
    <message>
        <source>the server answered HTTP status %1</source>
        <translation>o servidor respondeu com o status HTTP %1</translation>
    </message>
    <message>
        <source>the server gave no usable answer</source>
        <translation>o servidor não deu nenhuma resposta utilizável</translation>
    </message>
    <message>
        <source>more than %1 redirects</source>
        <translation>mais de %1 redirecionamentos</translation>
    </message>
    <message>
        <source>the answer named no version</source>
        <translation>a resposta não indicava nenhuma versão</translation>
    </message>
    <message numerus="yes">
        <source>no answer came within %n seconds</source>
        <translation>
            <numerusform>nenhuma resposta chegou em %n segundo</numerusform>
            <numerusform>nenhuma resposta chegou em %n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchCommand</name>
    <message>
        <source>%1: added
</source>
        <translation>%1: adicionado
</translation>
    </message>
    <message>
        <source>%1: removed
</source>
        <translation>%1: removido
</translation>
    </message>
    <message>
        <source>%1: already watched
</source>
        <translation>%1: já monitorado
</translation>
    </message>
    <message>
        <source>kestova-whois: the watch list is empty; add a name with &quot;kestova-whois --watch add NAME&quot;
</source>
        <translation>kestova-whois: a lista de monitoramento está vazia; adicione um nome com &quot;kestova-whois --watch add NAME&quot;
</translation>
    </message>
    <message>
        <source>the watch list cannot be read: %1</source>
        <translation>não é possível ler a lista de monitoramento: %1</translation>
    </message>
    <message>
        <source>  (expiry entered by you)</source>
        <translation>  (expiração informada por você)</translation>
    </message>
    <message>
        <source>%1: expires today (%2)
</source>
        <translation>%1: expira hoje (%2)
</translation>
    </message>
    <message>
        <source>%1: expires in 1 day (%2)
</source>
        <translation>%1: expira em 1 dia (%2)
</translation>
    </message>
    <message>
        <source>%1: not checked: %2
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %2 why the lookup failed.</extracomment>
        <translation>%1: não verificado: %2
</translation>
    </message>
    <message>
        <source>kestova-whois: %1 is no date; give it as YYYY-MM-DD
</source>
        <translation>kestova-whois: %1 não é uma data; informe-a como YYYY-MM-DD
</translation>
    </message>
    <message>
        <source>%1: expiry entered by you cleared
</source>
        <translation>%1: expiração informada por você apagada
</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you
</source>
        <translation>%1: expira em %2, informada por você
</translation>
    </message>
    <message>
        <source>kestova-whois: the report command failed: %1
</source>
        <translation>kestova-whois: o comando de relatório falhou: %1
</translation>
    </message>
    <message>
        <source>the watch list cannot be opened: %1</source>
        <translation>não é possível abrir a lista de monitoramento: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1: expired %n days ago (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1: expirou há %n dia (%2)
</numerusform>
            <numerusform>%1: expirou há %n dias (%2)
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: expires in %n days (%2)
</source>
        <extracomment>A line of a watch-list check; %1 a domain, %n days, %2 the ISO date.</extracomment>
        <translation>
            <numerusform>%1: expira em %n dia (%2)
</numerusform>
            <numerusform>%1: expira em %n dias (%2)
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
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expiração</translation>
    </message>
    <message>
        <source>Name servers</source>
        <translation>Servidores de nomes</translation>
    </message>
    <message>
        <source>DNSSEC</source>
        <translation>DNSSEC</translation>
    </message>
    <message>
        <source>Registrant organisation</source>
        <translation>Organização do titular</translation>
    </message>
</context>
<context>
    <name>WatchList</name>
    <message>
        <source>the watch list could not be written: %1</source>
        <translation>não foi possível gravar a lista de monitoramento: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 a domain name, %2 why it could not be added to the watch list.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>its snapshot could not be stored: %1</source>
        <translation>não foi possível guardar o instantâneo: %1</translation>
    </message>
    <message>
        <source>%1 (entered by you)</source>
        <extracomment>A change of the expiry date in the watch list; %1 the date the user entered.</extracomment>
        <translation>%1 (informada por você)</translation>
    </message>
</context>
<context>
    <name>WatchNagiosSummary</name>
    <message>
        <source>not checked: no answer came</source>
        <translation>não verificado: nenhuma resposta chegou</translation>
    </message>
    <message>
        <source>not checked yet</source>
        <translation>ainda não verificado</translation>
    </message>
    <message>
        <source>the watch list is empty</source>
        <translation>a lista de monitoramento está vazia</translation>
    </message>
    <message>
        <source>%1 names: %2 critical, %3 warning, %4 unknown, %5 OK</source>
        <translation>%1 nomes: %2 críticos, %3 em alerta, %4 desconhecidos, %5 OK</translation>
    </message>
    <message>
        <source>; and %1 more</source>
        <extracomment>After the first three names of the monitoring summary; %1 how many more. Keep the leading &quot;; &quot;.</extracomment>
        <translation>; e mais %1</translation>
    </message>
</context>
<context>
    <name>WatchRecords</name>
    <message>
        <source>the name is no longer watched</source>
        <translation>o nome não é mais monitorado</translation>
    </message>
    <message>
        <source>the name is not watched</source>
        <translation>o nome não é monitorado</translation>
    </message>
</context>
<context>
    <name>WatchWindow</name>
    <message>
        <source>Watch List</source>
        <translation>Lista de monitoramento</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expira</translation>
    </message>
    <message>
        <source>Last check</source>
        <translation>Última verificação</translation>
    </message>
    <message>
        <source>Last change</source>
        <translation>Última alteração</translation>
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
        <translation>Depois</translation>
    </message>
    <message>
        <source>The watch list cannot be opened: %1</source>
        <extracomment>Status bar of the Watch List; %1 the database&apos;s error, in English.</extracomment>
        <translation>Não é possível abrir a lista de monitoramento: %1</translation>
    </message>
    <message>
        <source>&amp;Watch</source>
        <translation>&amp;Monitoramento</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Adicionar...</translation>
    </message>
    <message>
        <source>Watch a name</source>
        <translation>Monitorar um nome</translation>
    </message>
    <message>
        <source>Domain names, separated by spaces:</source>
        <translation>Nomes de domínio, separados por espaços:</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remover</translation>
    </message>
    <message>
        <source>&amp;Check Now</source>
        <translation>&amp;Verificar agora</translation>
    </message>
    <message>
        <source>&amp;Export Calendar...</source>
        <translation>&amp;Exportar calendário...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Watching %1.</source>
        <extracomment>Status bar of the Watch List after adding names; %1 the names, comma-separated.</extracomment>
        <translation>Monitorando %1.</translation>
    </message>
    <message>
        <source>Already watched: %1.</source>
        <extracomment>Status bar of the Watch List; %1 names already on it, comma-separated.</extracomment>
        <translation>Já monitorado: %1.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>The Expiry column of the Watch List; %1 the date, %2 how far away, e.g. &quot;in 3 months&quot;.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>expired</source>
        <translation>expirado</translation>
    </message>
    <message>
        <source>Checking...</source>
        <translation>Verificando...</translation>
    </message>
    <message>
        <source>%1: %2: %3 -&gt; %4</source>
        <extracomment>A change in the desktop notification of a check; %1 the domain, %2 the field (e.g. Registrar), %3 its value before, %4 its value now.</extracomment>
        <translation>%1: %2: %3 -&gt; %4</translation>
    </message>
    <message>
        <source>%1 expired on %2</source>
        <translation>%1 expirou em %2</translation>
    </message>
    <message>
        <source>%1 expires on %2</source>
        <translation>%1 expira em %2</translation>
    </message>
    <message>
        <source>Checked; 1 name could not be checked.</source>
        <translation>Verificado; 1 nome não pôde ser verificado.</translation>
    </message>
    <message numerus="yes">
        <source>Checked; %n names could not be checked.</source>
        <translation>
            <numerusform>Verificado; %n nome não pôde ser verificado.</numerusform>
            <numerusform>Verificado; %n nomes não puderam ser verificados.</numerusform>
        </translation>
    </message>
    <message>
        <source>Checked; nothing new.</source>
        <translation>Verificado; nada de novo.</translation>
    </message>
    <message>
        <source>The watch list is empty. Add a name with Add (%1), or with Watch on a lookup&apos;s facts.</source>
        <extracomment>Shown in the empty Watch List; %1 the Add shortcut, e.g. Ctrl+N.</extracomment>
        <translation>A lista de monitoramento está vazia. Adicione um nome com Adicionar (%1), ou com Monitorar nos dados de uma consulta.</translation>
    </message>
    <message>
        <source>Export Calendar</source>
        <translation>Exportar calendário</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Arquivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>%1 cannot be written: %2</source>
        <extracomment>Status bar of the Watch List; %1 a file path, %2 the system&apos;s reason.</extracomment>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n renewal(s) exported.</source>
        <translation>
            <numerusform>%n renovação exportada.</numerusform>
            <numerusform>%n renovações exportadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Enter Expiry Date</source>
        <translation>Informar data de expiração</translation>
    </message>
    <message>
        <source>The registry of %1 does not publish its expiry. The date you enter is shown as entered by you until the registry gives one.</source>
        <translation>O registro de %1 não publica a expiração. A data que você informar é mostrada como informada por você até que o registro forneça uma.</translation>
    </message>
    <message>
        <source>&amp;Expires:</source>
        <translation>&amp;Expira:</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>The report command failed: %1</source>
        <translation>O comando de relatório falhou: %1</translation>
    </message>
    <message>
        <source>&amp;Open Last Answer</source>
        <translation>&amp;Abrir última resposta</translation>
    </message>
    <message>
        <source>&amp;Enter Expiry Date...</source>
        <translation>&amp;Informar data de expiração...</translation>
    </message>
    <message>
        <source>%1: expires %2, entered by you.</source>
        <translation>%1: expira em %2, informada por você.</translation>
    </message>
    <message>
        <source>%1: the expiry entered by you is cleared.</source>
        <translation>%1: a expiração informada por você foi apagada.</translation>
    </message>
    <message>
        <source>%1 (%2), entered by you</source>
        <extracomment>The expiry column of a name whose registry withholds it; %1 the date, %2 how far off it is.</extracomment>
        <translation>%1 (%2), informada por você</translation>
    </message>
    <message numerus="yes">
        <source>Watch list: %n to report</source>
        <extracomment>Title of the desktop notification after a check; %n the number of names with news.</extracomment>
        <translation>
            <numerusform>Lista de monitoramento: %n com novidades</numerusform>
            <numerusform>Lista de monitoramento: %n com novidades</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WatchedName</name>
    <message>
        <source>%1 is no valid domain name: it has an empty label</source>
        <translation>%1 não é um nome de domínio válido: ele tem um rótulo vazio</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: &quot;%2&quot; is not allowed in a domain name</source>
        <extracomment>%1 the name as typed, %2 the character that is not allowed.</extracomment>
        <translation>%1 não é um nome de domínio válido: &quot;%2&quot; não é permitido em um nome de domínio</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: a label starts or ends with a hyphen</source>
        <translation>%1 não é um nome de domínio válido: um rótulo começa ou termina com hífen</translation>
    </message>
    <message>
        <source>%1 is no valid domain name: %2 is no valid international label</source>
        <extracomment>%1 the name as typed, %2 the label (xn--...) that does not decode.</extracomment>
        <translation>%1 não é um nome de domínio válido: %2 não é um rótulo internacional válido</translation>
    </message>
    <message>
        <source>the name holds control characters</source>
        <translation>o nome contém caracteres de controle</translation>
    </message>
    <message>
        <source>the name is empty</source>
        <translation>o nome está vazio</translation>
    </message>
    <message>
        <source>%1 is no domain name</source>
        <translation>%1 não é um nome de domínio</translation>
    </message>
    <message>
        <source>%1 is no valid domain name</source>
        <translation>%1 não é um nome de domínio válido</translation>
    </message>
</context>
<context>
    <name>WhoisTransport</name>
    <message>
        <source>Query refused: it contains a line break or a NUL character and was not sent</source>
        <translation>Consulta recusada: ela contém uma quebra de linha ou um caractere NUL e não foi enviada</translation>
    </message>
</context>
</TS>
