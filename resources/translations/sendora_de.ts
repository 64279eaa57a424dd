<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AutomaticSubmission</name>
    <message>
        <source>If you prefer to keep certain information private, Enter &apos;---&apos; in the respective field.</source>
        <comment>IDS_Private</comment>
        <translation>Wenn Sie bestimmte Angaben nicht preisgeben möchten, geben Sie in das jeweilige Feld &apos;---&apos; ein.</translation>
    </message>
    <message>
        <source>Current URL could not be accessed during last test. Continue submission?</source>
        <comment>IDS_URLFehler</comment>
        <translation>Die aktuelle URL war beim letzten Test nicht erreichbar. Anmeldung fortsetzen?</translation>
    </message>
    <message>
        <source>You have activated %1 threads! Activate 1 to 24 threads. Go to &apos;Tools/Program options&apos;.)</source>
        <comment>IDS_Threads</comment>
        <translation>Sie haben %1 Threads aktiviert! Aktivieren Sie 1 bis 24 Threads. Gehen Sie zu &apos;Extras/Programmoptionen&apos;.)</translation>
    </message>
    <message>
        <source>Entered URL is invalid. Enter URL in format &apos;%1&apos;.</source>
        <comment>IDS_URLUngueltig</comment>
        <translation>Die eingegebene URL ist ungültig. Geben Sie die URL im Format &apos;%1&apos; ein.</translation>
    </message>
    <message>
        <source>Select at least one search service before submission!</source>
        <comment>IDS_KeineZeilen</comment>
        <translation>Wählen Sie vor der Anmeldung mindestens einen Suchdienst aus!</translation>
    </message>
    <message>
        <source>Fill in every field of the assistant before the submission can start.</source>
        <comment>IDS_AssistentUnvollstaendig</comment>
        <translation>Füllen Sie alle Felder des Assistenten aus, bevor die Anmeldung beginnen kann.</translation>
    </message>
    <message>
        <source>Complete all form fields in the details form before submission! Complete forms now.</source>
        <comment>IDS_Unvollstaendig</comment>
        <translation>Füllen Sie vor der Anmeldung alle Felder des Kenndaten-Formulars aus! Formulare jetzt vervollständigen.</translation>
    </message>
    <message>
        <source>No search service for automatic submission selected!</source>
        <comment>IDS_KeineAutomatischen</comment>
        <translation>Kein Suchdienst für die automatische Anmeldung ausgewählt!</translation>
    </message>
    <message>
        <source>You have selected %1 search service(s) for submission.</source>
        <comment>IDS_Anzahl</comment>
        <translation>Sie haben %1 Suchdienst(e) für die Anmeldung ausgewählt.</translation>
    </message>
    <message>
        <source>Make sure you are connected to the Internet! If you are not connected, connect now and then click &apos;OK&apos;.</source>
        <comment>IDS_Verbindung</comment>
        <translation>Stellen Sie sicher, dass Sie mit dem Internet verbunden sind! Wenn Sie nicht verbunden sind, stellen Sie jetzt die Verbindung her und klicken Sie dann auf &apos;OK&apos;.</translation>
    </message>
    <message>
        <source>These search services cannot be sent and are left out:</source>
        <comment>IDS_NichtSendbar</comment>
        <translation>Diese Suchdienste können nicht gesendet werden und werden ausgelassen:</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>[Untitled]</source>
        <comment>IDS_GlobUnbenannteDateiName</comment>
        <translation>[Unbenannt]</translation>
    </message>
    <message>
        <source>Internal error: %1  - Please contact our support team at %2!</source>
        <comment>IDS_InternerFehler</comment>
        <translation>Interner Fehler: %1  - Bitte wenden Sie sich an unser Support-Team unter %2!</translation>
    </message>
</context>
<context>
    <name>FetchURL</name>
    <message>
        <source>The retrieval was cancelled</source>
        <translation>Der Abruf wurde abgebrochen</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>Der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>The address is not a valid web address</source>
        <translation>Die Adresse ist keine gültige Internetadresse</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>Der Name des Servers wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The proxy server&apos;s name could not be found</source>
        <translation>Der Name des Proxyservers wurde nicht gefunden</translation>
    </message>
    <message>
        <source>The server could not be reached</source>
        <translation>Der Server ist nicht erreichbar</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be established</source>
        <translation>Es konnte keine sichere Verbindung zum Server hergestellt werden</translation>
    </message>
    <message>
        <source>The server redirected the request too often</source>
        <translation>Der Server hat die Anfrage zu oft umgeleitet</translation>
    </message>
    <message>
        <source>The connection to the server broke off</source>
        <translation>Die Verbindung zum Server wurde unterbrochen</translation>
    </message>
    <message>
        <source>The page could not be retrieved</source>
        <translation>Die Seite konnte nicht abgerufen werden</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Details: %1</translation>
    </message>
    <message>
        <source>The page is larger than %1 MB</source>
        <translation>Die Seite ist größer als %1 MB</translation>
    </message>
    <message>
        <source>The page did not end within %1 seconds</source>
        <translation>Die Seite war nach %1 Sekunden nicht zu Ende</translation>
    </message>
</context>
<context>
    <name>FilterExpression</name>
    <message>
        <source>The text that begins at position %1 of the filter has no closing quote.</source>
        <translation>Dem Text, der an Position %1 des Filters beginnt, fehlt das schließende Anführungszeichen.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; at position %2 of the filter is not allowed.</source>
        <translation>Das Zeichen „%1“ an Position %2 des Filters ist nicht erlaubt.</translation>
    </message>
    <message>
        <source>&quot;and&quot;, &quot;or&quot; or the end</source>
        <translation>„and“, „or“ oder das Ende</translation>
    </message>
    <message>
        <source>the end of the filter</source>
        <translation>das Ende des Filters</translation>
    </message>
    <message>
        <source>Syntax error in the filter at position %1: %2 expected, %3 found.</source>
        <translation>Syntaxfehler im Filter an Position %1: %2 erwartet, %3 gefunden.</translation>
    </message>
    <message>
        <source>The filter nests brackets too deeply.</source>
        <translation>Der Filter schachtelt Klammern zu tief.</translation>
    </message>
    <message>
        <source>&quot;)&quot;</source>
        <translation>„)“</translation>
    </message>
    <message>
        <source>a field name or &quot;(&quot;</source>
        <translation>ein Feldname oder „(“</translation>
    </message>
    <message>
        <source>The filter names the field &quot;%1&quot;, which the service table does not have.</source>
        <translation>Der Filter nennt das Feld „%1“, das die Suchdiensttabelle nicht hat.</translation>
    </message>
    <message>
        <source>a comparison operator (=, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=)</source>
        <translation>ein Vergleichsoperator (=, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=)</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>ein Wert</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the filter is not a date (expected like %2).</source>
        <translation>„%1“ im Filter ist kein Datum (erwartet wie %2).</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; can only be compared with null by = or &lt;&gt;.</source>
        <translation>Das Feld „%1“ kann nur mit = oder &lt;&gt; mit null verglichen werden.</translation>
    </message>
    <message>
        <source>The value %1 cannot be compared with the field &quot;%2&quot; that way.</source>
        <translation>Der Wert %1 kann so nicht mit dem Feld „%2“ verglichen werden.</translation>
    </message>
    <message>
        <source>The filter is too long.</source>
        <translation>Der Filter ist zu lang.</translation>
    </message>
</context>
<context>
    <name>FolderInUse</name>
    <message>
        <source>The program folder %1 is in use by a running submission (sendora-cli submit).</source>
        <comment>IDS_OrdnerBelegt</comment>
        <translation>Der Programmordner %1 wird von einer laufenden Anmeldung (sendora-cli submit) benutzt.</translation>
    </message>
    <message>
        <source>Would you like to wait until it has ended? Sendora then starts by itself. No quits Sendora.</source>
        <comment>IDS_Warten</comment>
        <translation>Möchten Sie warten, bis sie beendet ist? Sendora startet dann von selbst. Nein beendet Sendora.</translation>
    </message>
    <message>
        <source>Waiting for the submission on %1 to end ...</source>
        <comment>IDS_WartenAufCli</comment>
        <translation>Warten auf das Ende der Anmeldung in %1 ...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>IDS_Beenden</comment>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>FormRecognition</name>
    <message>
        <source>The page&apos;s description is no JSON object: %1</source>
        <translation>Die Beschreibung der Seite ist kein JSON-Objekt: %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Web type</source>
        <translation>Website-Typ</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>General email</source>
        <translation>E-Mail allgemein</translation>
    </message>
    <message>
        <source>Webmaster&apos;s email</source>
        <translation>E-Mail Webmaster</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Bundesland</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Zip/postal code</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>City/town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kurzbeschreibung</translation>
    </message>
    <message>
        <source>Detail %1</source>
        <translation>Kenndatum %1</translation>
    </message>
    <message>
        <source>submission form</source>
        <translation>Anmeldeformular</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>login</source>
        <translation>Anmeldung mit Passwort</translation>
    </message>
    <message>
        <source>newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>other form</source>
        <translation>anderes Formular</translation>
    </message>
    <message>
        <source>recognised by %1</source>
        <translation>erkannt an %1</translation>
    </message>
    <message>
        <source>not filled: hidden, disabled, read-only or a button</source>
        <translation>nicht ausgefüllt: verborgen, gesperrt, schreibgeschützt oder eine Schaltfläche</translation>
    </message>
    <message>
        <source>never filled: a password</source>
        <translation>nie ausgefüllt: ein Passwort</translation>
    </message>
    <message>
        <source>never filled: a check against robots (%1)</source>
        <translation>nie ausgefüllt: eine Prüfung gegen Roboter (%1)</translation>
    </message>
    <message>
        <source>never filled: a file</source>
        <translation>nie ausgefüllt: eine Datei</translation>
    </message>
    <message>
        <source>never filled: the address of a link back (%1)</source>
        <translation>nie ausgefüllt: die Adresse eines Gegenlinks (%1)</translation>
    </message>
    <message>
        <source>never filled: the user&apos;s own consent (%1)</source>
        <translation>nie ausgefüllt: die eigene Zustimmung des Benutzers (%1)</translation>
    </message>
    <message>
        <source>never filled: a search box</source>
        <translation>nie ausgefüllt: ein Suchfeld</translation>
    </message>
    <message>
        <source>never filled: a login (%1)</source>
        <translation>nie ausgefüllt: eine Anmeldung mit Passwort (%1)</translation>
    </message>
    <message>
        <source>not filled: nothing points at a detail</source>
        <translation>nicht ausgefüllt: nichts weist auf ein Kenndatum</translation>
    </message>
    <message>
        <source>not filled: %1 does not fit this kind of field</source>
        <translation>nicht ausgefüllt: %1 passt nicht zu dieser Art von Feld</translation>
    </message>
    <message>
        <source>not filled: another field of the form is the %1 already</source>
        <translation>nicht ausgefüllt: Ein anderes Feld des Formulars ist schon das Feld für %1</translation>
    </message>
    <message>
        <source>not filled: %1 (%2) or %3?</source>
        <translation>nicht ausgefüllt: %1 (%2) oder %3?</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Sendora help</source>
        <translation>Sendora-Hilfe</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Vorwärts &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Stichwort eingeben</translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; does not exist. Please choose a topic from the contents.</source>
        <translation>Die Hilfeseite „%1“ gibt es nicht. Bitte wählen Sie ein Thema aus dem Inhalt.</translation>
    </message>
</context>
<context>
    <name>HintTable</name>
    <message>
        <source>Submission with assistant</source>
        <translation>Anmeldung mit dem Assistenten</translation>
    </message>
    <message>
        <source>The assistant submits your website only to spider search engines. Certain search engines require more details for a successful registration. Go to the main program window to submit your website also to these search engines.</source>
        <translation>Der Assistent meldet Ihre Website nur bei Spider-Suchmaschinen an. Manche Suchmaschinen verlangen für eine erfolgreiche Anmeldung weitere Angaben. Wechseln Sie in das Hauptfenster des Programms, um Ihre Website auch bei diesen Suchmaschinen anzumelden.</translation>
    </message>
    <message>
        <source>Selection of search engines</source>
        <translation>Auswahl der Suchmaschinen</translation>
    </message>
    <message>
        <source>To enable the selection that you have made by checking the boxes, check the &apos;SELECTION&apos; box. Otherwise, the selection will not be applied.</source>
        <translation>Damit die Auswahl gilt, die Sie durch Ankreuzen getroffen haben, kreuzen Sie das Feld &apos;AUSWAHL&apos; an. Sonst wird die Auswahl nicht angewendet.</translation>
    </message>
    <message>
        <source>&apos;Search&apos; field</source>
        <translation>Feld &apos;Suchen&apos;</translation>
    </message>
    <message>
        <source>To enable the &apos;Search&apos; field, sort search engines by &apos;Name&apos;. This field is disabled with all other sort orders.</source>
        <translation>Um das Feld &apos;Suchen&apos; zu nutzen, sortieren Sie die Suchmaschinen nach &apos;Name&apos;. Bei allen anderen Sortierungen ist das Feld gesperrt.</translation>
    </message>
    <message>
        <source>Key for status codes</source>
        <translation>Schlüssel für Statuscodes</translation>
    </message>
    <message>
        <source>For the interpretation of the status code, please note that only status codes between 400 and 599 indicate an unsuccessful registration.</source>
        <translation>Beachten Sie bei der Deutung des Statuscodes, dass nur Statuscodes zwischen 400 und 599 eine erfolglose Anmeldung anzeigen.</translation>
    </message>
    <message>
        <source>Entry of keywords</source>
        <translation>Eingabe der Schlüsselwörter</translation>
    </message>
    <message>
        <source>The keywords entered here are only submitted to directories. Therefore, max. 15 entries are possible, which is more than sufficient for directories. For spider engines, the keywords must be included by means of meta tags!</source>
        <translation>Die hier eingegebenen Schlüsselwörter werden nur an Verzeichnisse übermittelt. Deshalb sind höchstens 15 Einträge möglich, was für Verzeichnisse mehr als genug ist. Für Spider-Suchmaschinen müssen die Schlüsselwörter über Meta-Tags eingebunden werden!</translation>
    </message>
    <message>
        <source>&apos;Selection&apos; check box</source>
        <translation>Kontrollkästchen &apos;Auswahl&apos;</translation>
    </message>
    <message>
        <source>Check this box to display only the search engines that you have &apos;ticked off&apos;. If you have not &apos;ticked off&apos; any search engines and check this box, the display is empty.</source>
        <translation>Kreuzen Sie dieses Feld an, um nur die Suchmaschinen anzuzeigen, die Sie &apos;abgehakt&apos; haben. Haben Sie keine Suchmaschine &apos;abgehakt&apos; und kreuzen das Feld an, bleibt die Anzeige leer.</translation>
    </message>
    <message>
        <source>&apos;Filter&apos; check box</source>
        <translation>Kontrollkästchen &apos;Filter&apos;</translation>
    </message>
    <message>
        <source>If you check this box, only search engines that match the selected filter criteria are displayed. Define the filter by clicking the &apos;Apply filter&apos; button. If no search engine matches the filter criteria the display is empty.</source>
        <translation>Wenn Sie dieses Feld ankreuzen, werden nur Suchmaschinen angezeigt, die den gewählten Filterkriterien entsprechen. Den Filter legen Sie mit der Schaltfläche &apos;Filter anwenden&apos; fest. Passt keine Suchmaschine zu den Kriterien, bleibt die Anzeige leer.</translation>
    </message>
    <message>
        <source>Update manager and ZipMagic</source>
        <translation>Update-Manager und ZipMagic</translation>
    </message>
    <message>
        <source>Please note that certain compression programs such as ZipMagic interfere with the decompression utility of Sendora! and thus prevent access to the update zip file. If you encounter any problems, disable these compression utilities.</source>
        <translation>Bitte beachten Sie, dass manche Komprimierungsprogramme wie ZipMagic das Entpacken durch Sendora! stören und so den Zugriff auf die ZIP-Datei des Updates verhindern. Sollten Probleme auftreten, schalten Sie diese Programme ab.</translation>
    </message>
    <message>
        <source>Entry of e-mail address</source>
        <translation>Eingabe der E-Mail-Adresse</translation>
    </message>
    <message>
        <source>The entry of your &apos;real&apos; e-mail address may result in junk mail to your mailbox. We recommend that you set up an anonymous e-mail account with a free provider, for example at www.gmx.com, mail.google.com, outlook.com or mail.yahoo.com.</source>
        <translation>Die Angabe Ihrer &apos;echten&apos; E-Mail-Adresse kann Ihnen unerwünschte Werbepost bescheren. Wir empfehlen, bei einem kostenlosen Anbieter ein anonymes E-Mail-Konto einzurichten, zum Beispiel bei www.gmx.com, mail.google.com, outlook.com oder mail.yahoo.com.</translation>
    </message>
    <message>
        <source>Pop-up menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Click the right mouse button to call up the pop-up menu with additional options.</source>
        <translation>Klicken Sie mit der rechten Maustaste, um das Kontextmenü mit weiteren Möglichkeiten aufzurufen.</translation>
    </message>
    <message>
        <source>Load RTF reports</source>
        <translation>RTF-Berichte laden</translation>
    </message>
    <message>
        <source>A status report is generated after each submission. Status reports are saved in the \REPORTS subfolder. The reports are in RTF format and can be edited with a word processing program such as Winword.</source>
        <translation>Nach jeder Anmeldung wird ein Statusbericht erstellt. Statusberichte werden im Unterordner \REPORTS gespeichert. Die Berichte liegen im RTF-Format vor und lassen sich mit einem Textverarbeitungsprogramm wie Winword bearbeiten.</translation>
    </message>
    <message>
        <source>Increase number of threads</source>
        <translation>Anzahl der Threads erhöhen</translation>
    </message>
    <message>
        <source>To increase the number of threads, select TOOLS/PROGRAM OPTIONS. Threads are &apos;channels&apos; through which submission data is transferred simultaneously. Generally, the default setting of 5 threads is sufficient.</source>
        <translation>Um die Anzahl der Threads zu erhöhen, wählen Sie EXTRAS/PROGRAMMOPTIONEN. Threads sind &apos;Kanäle&apos;, über die Anmeldedaten gleichzeitig übertragen werden. In der Regel genügt die Voreinstellung von 5 Threads.</translation>
    </message>
    <message>
        <source>Entry of password</source>
        <translation>Eingabe des Kennworts</translation>
    </message>
    <message>
        <source>Never enter an existing or used password here, but create a new one. This password is used by certain search engines for the setting up of a new account for the registration of your website.</source>
        <translation>Geben Sie hier nie ein bestehendes oder bereits benutztes Kennwort ein, sondern legen Sie ein neues an. Manche Suchmaschinen richten mit diesem Kennwort ein neues Konto für die Anmeldung Ihrer Website ein.</translation>
    </message>
    <message>
        <source>Entry of URL</source>
        <translation>Eingabe der URL</translation>
    </message>
    <message>
        <source>Enter the main address of your website here, not the address of an individual page such as http://www.example.com/products/page1.html. Use meta tags to ensure that all pages of your website are properly indexed. The &apos;Index&apos; (robots) tag is especially useful for this purpose!</source>
        <translation>Geben Sie hier die Hauptadresse Ihrer Website ein, nicht die Adresse einer einzelnen Seite wie http://www.example.com/products/page1.html. Sorgen Sie mit Meta-Tags dafür, dass alle Seiten Ihrer Website richtig indiziert werden. Besonders nützlich ist dafür das Tag &apos;Index&apos; (robots)!</translation>
    </message>
    <message>
        <source>Selection of a category</source>
        <translation>Auswahl einer Kategorie</translation>
    </message>
    <message>
        <source>Select the category that best matches the content of your website. If your website is highly specialized and none of the available categories is suitable, we recommend manual submission to directories.</source>
        <translation>Wählen Sie die Kategorie, die am besten zum Inhalt Ihrer Website passt. Ist Ihre Website sehr speziell und passt keine der Kategorien, empfehlen wir die manuelle Anmeldung bei Verzeichnissen.</translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message>
        <source>OK: the URL was received (this does not mean it is indexed yet).</source>
        <translation>OK: Die URL wurde empfangen (das heißt noch nicht, dass sie indiziert ist).</translation>
    </message>
    <message>
        <source>Accepted: the URL was received; the key check is still pending. Normal for a new key.</source>
        <translation>Angenommen: Die URL wurde empfangen; die Prüfung des Schlüssels steht noch aus. Bei einem neuen Schlüssel normal.</translation>
    </message>
    <message>
        <source>Bad request: the engine could not read the request. Do not send it again unchanged.</source>
        <translation>Ungültige Anfrage: Die Suchmaschine konnte die Anfrage nicht lesen. Senden Sie sie nicht unverändert erneut.</translation>
    </message>
    <message>
        <source>Forbidden: the key file was not found or does not hold the key. Check it with Tools &gt; IndexNow &gt; Verify.</source>
        <translation>Verboten: Die Schlüsseldatei wurde nicht gefunden oder enthält den Schlüssel nicht. Prüfen Sie sie mit Extras &gt; IndexNow &gt; Prüfen.</translation>
    </message>
    <message>
        <source>Method not allowed: the engine takes only GET and POST.</source>
        <translation>Methode nicht erlaubt: Die Suchmaschine nimmt nur GET und POST an.</translation>
    </message>
    <message>
        <source>Unprocessable: the URL is not on the key&apos;s host (www and the bare domain are different hosts), or the key is not valid.</source>
        <translation>Nicht verarbeitbar: Die URL liegt nicht auf dem Host des Schlüssels (www und die Domain ohne www sind verschiedene Hosts), oder der Schlüssel ist ungültig.</translation>
    </message>
    <message>
        <source>Too many requests: the engine limits how often you submit. Try again later, and do not resend unchanged URLs.</source>
        <translation>Zu viele Anfragen: Die Suchmaschine begrenzt, wie oft Sie anmelden. Versuchen Sie es später erneut und senden Sie unveränderte URLs nicht noch einmal.</translation>
    </message>
    <message>
        <source>Server error %1 at the engine: try again later.</source>
        <translation>Serverfehler %1 bei der Suchmaschine: Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Not sent: the host %1 has no IndexNow key. Create one with Tools &gt; IndexNow (or: sendora-cli indexnow key %1 --generate) and publish the key file on the site.</source>
        <translation>Nicht gesendet: Der Host %1 hat keinen IndexNow-Schlüssel. Legen Sie einen mit Extras &gt; IndexNow an (oder: sendora-cli indexnow key %1 --generate) und veröffentlichen Sie die Schlüsseldatei auf der Website.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>The key file is on the host %1, but the key is for %2: engines only look on the site&apos;s own host.</source>
        <translation>Die Schlüsseldatei liegt auf dem Host %1, der Schlüssel gilt aber für %2: Suchmaschinen suchen nur auf dem eigenen Host der Website.</translation>
    </message>
    <message>
        <source>%1 could not be fetched: %2</source>
        <translation>%1 konnte nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>The server redirects the key file (status %1) to %2. Engines do not follow redirects: serve the file directly.</source>
        <translation>Der Server leitet die Schlüsseldatei um (Status %1) nach %2. Suchmaschinen folgen keinen Umleitungen: Liefern Sie die Datei direkt aus.</translation>
    </message>
    <message>
        <source>another address</source>
        <translation>eine andere Adresse</translation>
    </message>
    <message>
        <source>The redirect leads to another host, %1.</source>
        <translation>Die Umleitung führt zu einem anderen Host, %1.</translation>
    </message>
    <message>
        <source>The server answers %1 %2 instead of 200 OK: the key file is not published at %3.</source>
        <translation>Der Server antwortet %1 %2 statt 200 OK: Die Schlüsseldatei ist unter %3 nicht veröffentlicht.</translation>
    </message>
    <message>
        <source>The file starts with a byte order mark (BOM). Save it as UTF-8 without BOM.</source>
        <translation>Die Datei beginnt mit einer Bytereihenfolge-Markierung (BOM). Speichern Sie sie als UTF-8 ohne BOM.</translation>
    </message>
    <message>
        <source>The file is empty; it must hold the key.</source>
        <translation>Die Datei ist leer; sie muss den Schlüssel enthalten.</translation>
    </message>
    <message>
        <source>The server sends an HTML page, not the key alone. Publish a plain text file holding only the key.</source>
        <translation>Der Server sendet eine HTML-Seite, nicht nur den Schlüssel. Veröffentlichen Sie eine reine Textdatei, die nur den Schlüssel enthält.</translation>
    </message>
    <message>
        <source>The file holds blanks or empty lines around the key. It must hold the key alone.</source>
        <translation>Die Datei enthält Leerzeichen oder Leerzeilen um den Schlüssel. Sie darf nur den Schlüssel enthalten.</translation>
    </message>
    <message>
        <source>The file holds more than the key. It must hold the key alone.</source>
        <translation>Die Datei enthält mehr als den Schlüssel. Sie darf nur den Schlüssel enthalten.</translation>
    </message>
    <message>
        <source>The file does not hold the key %1.</source>
        <translation>Die Datei enthält den Schlüssel %1 nicht.</translation>
    </message>
    <message>
        <source>Warning: the server calls the file &quot;%1&quot; instead of text/plain. Some engines refuse that.</source>
        <translation>Warnung: Der Server liefert die Datei als „%1“ statt text/plain. Manche Suchmaschinen lehnen das ab.</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(kein Typ)</translation>
    </message>
    <message>
        <source>Warning: the file ends with a line break after the key. Most engines accept that, but the file should hold the key alone.</source>
        <translation>Warnung: Die Datei endet nach dem Schlüssel mit einem Zeilenumbruch. Die meisten Suchmaschinen nehmen das hin, aber die Datei sollte nur den Schlüssel enthalten.</translation>
    </message>
    <message>
        <source>The key file lies in the folder %1: it validates only addresses below that folder, and %2 is not one of them. Publish the key file at the root of the site, or in a folder above the addresses you submit.</source>
        <translation>Die Schlüsseldatei liegt im Ordner %1: Sie gilt nur für Adressen unterhalb dieses Ordners, und %2 gehört nicht dazu. Veröffentlichen Sie die Schlüsseldatei im Stammverzeichnis der Website oder in einem Ordner über den Adressen, die Sie anmelden.</translation>
    </message>
</context>
<context>
    <name>IndexNowKeys</name>
    <message>
        <source>No key was given.</source>
        <translation>Es wurde kein Schlüssel angegeben.</translation>
    </message>
    <message>
        <source>The key is too short: it needs at least %1 characters.</source>
        <translation>Der Schlüssel ist zu kurz: Er braucht mindestens %1 Zeichen.</translation>
    </message>
    <message>
        <source>The key is too long: it may have at most %1 characters.</source>
        <translation>Der Schlüssel ist zu lang: Er darf höchstens %1 Zeichen haben.</translation>
    </message>
    <message>
        <source>The key holds &quot;%1&quot;; only the letters A-Z and a-z, the digits 0-9 and &quot;-&quot; are allowed.</source>
        <translation>Der Schlüssel enthält „%1“; erlaubt sind nur die Buchstaben A-Z und a-z, die Ziffern 0-9 und „-“.</translation>
    </message>
    <message>
        <source>The key location must be a full http or https address, such as https://%1/keys/key.txt.</source>
        <translation>Der Ort des Schlüssels muss eine vollständige http- oder https-Adresse sein, etwa https://%1/keys/key.txt.</translation>
    </message>
    <message>
        <source>The key location must be on the host %1 itself, not on %2.</source>
        <translation>Der Ort des Schlüssels muss auf dem Host %1 selbst liegen, nicht auf %2.</translation>
    </message>
    <message>
        <source>The key location must name a text file ending in &quot;.txt&quot;.</source>
        <translation>Der Ort des Schlüssels muss eine Textdatei mit der Endung „.txt“ nennen.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Die Datei %1 ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 ist ein Ordner, keine Datei.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 is not a text file.</source>
        <translation>Die Datei %1 ist keine Textdatei.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: no copy could be kept as %2.</source>
        <translation>Die Datei %1 kann nicht ersetzt werden: Es konnte keine Kopie als %2 angelegt werden.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>ManualSubmissionCommand</name>
    <message>
        <source>You entered no or incomplete website details (website details are entered in the &apos;Details&apos; tab).</source>
        <comment>IDS_Unvollstaendig1</comment>
        <translation>Sie haben keine oder unvollständige Kenndaten zur Website eingegeben (Kenndaten werden im Bereich &apos;Kenndaten&apos; eingegeben).</translation>
    </message>
    <message>
        <source>Submission assistant makes manual submission considerably easier, as you can, for example, copy and import website details using the respective buttons.</source>
        <comment>IDS_Unvollstaendig2</comment>
        <translation>Der Anmelde-Assistent erleichtert die manuelle Anmeldung erheblich, da Sie z. B. die Kenndaten über die entsprechenden Schaltflächen kopieren und übernehmen können.</translation>
    </message>
    <message>
        <source>Would you still like to open Submission assistant?</source>
        <comment>IDS_Unvollstaendig3</comment>
        <translation>Möchten Sie den Anmelde-Assistenten trotzdem öffnen?</translation>
    </message>
    <message>
        <source>The built-in browser could not be started:</source>
        <comment>IDS_KeinBrowser</comment>
        <translation>Der eingebaute Browser konnte nicht gestartet werden:</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>OK</source>
        <comment>IDS_BtnOK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_BtnCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>IDS_BtnYes</comment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>IDS_BtnNo</comment>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>MetaTagInsertion</name>
    <message>
        <source>Source and target file must not be identical!</source>
        <translation>Quell- und Zieldatei dürfen nicht identisch sein!</translation>
    </message>
    <message>
        <source>Insert meta tags from file %1 into %2?</source>
        <translation>Meta-Tags aus der Datei %1 in %2 einfügen?</translation>
    </message>
    <message>
        <source>File %1 does not seem to be a valid mtg-file. Only mtg-files may be used!</source>
        <translation>Die Datei %1 scheint keine gültige mtg-Datei zu sein. Es dürfen nur mtg-Dateien verwendet werden!</translation>
    </message>
    <message>
        <source>File %1 contains no valid HEAD section. Meta tags must be pasted into HEAD section. Check HTML syntax of the file!</source>
        <translation>Die Datei %1 enthält keinen gültigen HEAD-Bereich. Meta-Tags müssen in den HEAD-Bereich eingefügt werden. Überprüfen Sie die HTML-Syntax der Datei!</translation>
    </message>
    <message>
        <source>Target file %1 already contains meta tags. Paste meta tags from %2 anyway? (Existing meta tags will not be overwritten.)</source>
        <translation>Die Zieldatei %1 enthält bereits Meta-Tags. Meta-Tags aus %2 trotzdem einfügen? (Vorhandene Meta-Tags werden nicht überschrieben.)</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>ModulePlaceholder</name>
    <message>
        <source>Website details</source>
        <comment>IDS_PH_Kenndaten</comment>
        <translation>Website-Angaben</translation>
    </message>
    <message>
        <source>Meta Tag Generator</source>
        <comment>IDS_PH_MetaTags</comment>
        <translation>Meta-Tag-Generator</translation>
    </message>
    <message>
        <source>Search services</source>
        <comment>IDS_PH_Suchdienste</comment>
        <translation>Suchdienste</translation>
    </message>
    <message>
        <source>Status report</source>
        <comment>IDS_PH_Status</comment>
        <translation>Statusbericht</translation>
    </message>
    <message>
        <source>The editor for the details of your website, its contact person, webmaster and company will appear here.</source>
        <comment>IDS_PH_KenndatenText</comment>
        <translation>Hier erscheint der Editor für die Angaben zu Ihrer Website, zur Kontaktperson, zum Webmaster und zur Firma.</translation>
    </message>
    <message>
        <source>Here you will generate meta tags from your details, import them from web pages and insert them into your HTML files.</source>
        <comment>IDS_PH_MetaTagsText</comment>
        <translation>Hier erzeugen Sie Meta-Tags aus Ihren Angaben, importieren sie aus Webseiten und fügen sie in Ihre HTML-Dateien ein.</translation>
    </message>
    <message>
        <source>The search services of the database will be listed here, ready to be ticked and submitted to.</source>
        <comment>IDS_PH_SuchdiensteText</comment>
        <translation>Hier werden die Suchdienste der Datenbank aufgelistet, bereit zum Ankreuzen und Anmelden.</translation>
    </message>
    <message>
        <source>Every submission of this project will be listed here with its date, code and message.</source>
        <comment>IDS_PH_StatusText</comment>
        <translation>Hier wird jede Anmeldung dieses Projekts mit Datum, Code und Meldung aufgelistet.</translation>
    </message>
</context>
<context>
    <name>OpenWebAddress</name>
    <message>
        <source>No web browser could be started to show the file %1. Open it with a web browser of your choice.</source>
        <comment>IDS_KeinBrowser</comment>
        <translation>Es konnte kein Webbrowser gestartet werden, um die Datei %1 anzuzeigen. Öffnen Sie sie mit einem Webbrowser Ihrer Wahl.</translation>
    </message>
</context>
<context>
    <name>PageDocument</name>
    <message>
        <source>%1 names more than %2 addresses, the most one sitemap may hold. Split it into several sitemaps and list them in a sitemap index.</source>
        <translation>%1 nennt mehr als %2 Adressen, die meisten, die eine Sitemap haben darf. Teilen Sie sie in mehrere Sitemaps auf und führen Sie diese in einem Sitemap-Index auf.</translation>
    </message>
    <message>
        <source>%1 is an HTML page, not a sitemap or feed.</source>
        <translation>%1 ist eine HTML-Seite, keine Sitemap und kein Feed.</translation>
    </message>
    <message>
        <source>%1 declares entities in its document type. Sitemaps and feeds need none, and they are not read.</source>
        <translation>%1 erklärt Entitäten in seinem Dokumenttyp. Sitemaps und Feeds brauchen keine, und sie werden nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 uses an entity that is not part of XML; it is not read.</source>
        <translation>%1 verwendet eine Entität, die nicht zu XML gehört; es wird nicht gelesen.</translation>
    </message>
    <message>
        <source>%1 is neither a sitemap nor an RSS or Atom feed (its root element is &lt;%2&gt;).</source>
        <translation>%1 ist weder eine Sitemap noch ein RSS- oder Atom-Feed (sein Wurzelelement ist &lt;%2&gt;).</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3: %4).</source>
        <translation>%1 ist kein wohlgeformtes XML (Zeile %2, Spalte %3: %4).</translation>
    </message>
    <message>
        <source>%1 holds no XML element.</source>
        <translation>%1 enthält kein XML-Element.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 characters: this is no list of addresses.</source>
        <translation>Zeile %1 von %2 ist länger als %3 Zeichen: Das ist keine Liste von Adressen.</translation>
    </message>
    <message>
        <source>The compressed data cannot be unpacked.</source>
        <translation>Die komprimierten Daten lassen sich nicht entpacken.</translation>
    </message>
    <message>
        <source>The compressed data unpacks to more than %1 MB, the most a sitemap may have.</source>
        <translation>Die komprimierten Daten ergeben entpackt mehr als %1 MB, das Höchste, was eine Sitemap haben darf.</translation>
    </message>
    <message>
        <source>The compressed data is damaged or cut off.</source>
        <translation>Die komprimierten Daten sind beschädigt oder abgeschnitten.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, the most a sitemap may have.</source>
        <translation>%1 ist größer als %2 MB, das Höchste, was eine Sitemap haben darf.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; sitemaps must be UTF-8.</source>
        <translation>%1 ist kein UTF-8-Text; Sitemaps müssen UTF-8 sein.</translation>
    </message>
    <message>
        <source>%1 is neither a sitemap nor an RSS or Atom feed.</source>
        <translation>%1 ist weder eine Sitemap noch ein RSS- oder Atom-Feed.</translation>
    </message>
    <message>
        <source>%1 cannot be read: out of memory.</source>
        <translation>%1 kann nicht gelesen werden: Der Arbeitsspeicher reicht nicht.</translation>
    </message>
</context>
<context>
    <name>PageForms</name>
    <message>
        <source>The page %1 did not load within %2 seconds.</source>
        <translation>Die Seite %1 wurde nicht innerhalb von %2 Sekunden geladen.</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded.</source>
        <translation>Die Seite %1 konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>The page did not answer.</source>
        <translation>Die Seite hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The page&apos;s forms could not be read: %1</source>
        <translation>Die Formulare der Seite konnten nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>PageStore</name>
    <message>
        <source>The pages of %1 were read by another run while this one was reading them. Nothing of this reading was kept; read them again.</source>
        <translation>Die Seiten von %1 wurden von einem anderen Lauf gelesen, während dieser sie las. Von diesem Lesen wurde nichts übernommen; lesen Sie sie erneut.</translation>
    </message>
</context>
<context>
    <name>PageSubmission</name>
    <message>
        <source>200 received</source>
        <translation>200 empfangen</translation>
    </message>
    <message>
        <source>202 accepted</source>
        <translation>202 angenommen</translation>
    </message>
    <message>
        <source>400 bad request</source>
        <translation>400 fehlerhafte Anfrage</translation>
    </message>
    <message>
        <source>403 key not valid</source>
        <translation>403 Schlüssel ungültig</translation>
    </message>
    <message>
        <source>422 not on the key&apos;s host or key not valid</source>
        <translation>422 nicht auf dem Host des Schlüssels oder Schlüssel ungültig</translation>
    </message>
    <message>
        <source>429 too many requests</source>
        <translation>429 zu viele Anfragen</translation>
    </message>
    <message>
        <source>%1 server error</source>
        <translation>%1 Serverfehler</translation>
    </message>
    <message numerus="yes">
        <source>IndexNow: %n pages, no reply (%1)</source>
        <translation>
            <numerusform>IndexNow: %n Seite, keine Antwort (%1)</numerusform>
            <numerusform>IndexNow: %n Seiten, keine Antwort (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IndexNow: %n pages, %1</source>
        <translation>
            <numerusform>IndexNow: %n Seite, %1</numerusform>
            <numerusform>IndexNow: %n Seiten, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Several IndexNow services are ticked. The engines share every address one of them receives, so the pages go to %1 only; %2 would only use up your allowance.</source>
        <translation>Mehrere IndexNow-Dienste sind angekreuzt. Die Suchmaschinen teilen jede Adresse, die eine von ihnen erhält, daher gehen die Seiten nur an %1; %2 würde nur Ihr Kontingent verbrauchen.</translation>
    </message>
    <message>
        <source>The page store %1 cannot be written: %2</source>
        <translation>Der Seitenspeicher %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>New: %1, with a newer date: %2, gone: %3, back again: %4</source>
        <translation>Neu: %1, mit neuerem Datum: %2, entfernt: %3, wieder da: %4</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n addresses of other hosts: %1</source>
        <translation>
            <numerusform>%n Adresse anderer Hosts übergangen: %1</numerusform>
            <numerusform>%n Adressen anderer Hosts übergangen: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Passed over %n entries that are no page address.</source>
        <translation>
            <numerusform>%n Eintrag übergangen, der keine Seitenadresse ist.</numerusform>
            <numerusform>%n Einträge übergangen, die keine Seitenadresse sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>unverändert</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages found; documents read: %2</source>
        <translation>
            <numerusform>%1: %n Seite gefunden; gelesene Dokumente: %2</numerusform>
            <numerusform>%1: %n Seiten gefunden; gelesene Dokumente: %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>no reply</source>
        <translation>keine Antwort</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Found in</source>
        <translation>Gefunden in</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <source>Last submitted</source>
        <translation>Zuletzt gesendet</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Antwort</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>The program folder %1 cannot be created.</source>
        <translation>Der Programmordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The program folder %1 is not writable.</source>
        <translation>In den Programmordner %1 kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>No folder for the program&apos;s files could be found.</source>
        <translation>Es wurde kein Ordner für die Dateien des Programms gefunden.</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Error: %1</source>
        <comment>IDS_103</comment>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Report no.</source>
        <comment>IDS_113</comment>
        <translation>Bericht Nr.</translation>
    </message>
    <message>
        <source>Code:</source>
        <comment>IDS_110</comment>
        <translation>Code:</translation>
    </message>
    <message>
        <source>Message:</source>
        <comment>IDS_111</comment>
        <translation>Meldung:</translation>
    </message>
    <message>
        <source>&lt;No entries&gt;</source>
        <comment>IDS_101</comment>
        <translation>&lt;Keine Einträge&gt;</translation>
    </message>
    <message>
        <source>&lt;No entries&gt;</source>
        <comment>IDS_102</comment>
        <translation>&lt;Keine Einträge&gt;</translation>
    </message>
    <message>
        <source>RTF template not available! Check settings under Tools/Program options.</source>
        <comment>IDS_107</comment>
        <translation>RTF-Vorlage nicht verfügbar! Prüfen Sie die Einstellungen unter Extras/Programmoptionen.</translation>
    </message>
    <message>
        <source>Create report with standard template?</source>
        <comment>IDS_108</comment>
        <translation>Bericht mit der Standardvorlage erstellen?</translation>
    </message>
    <message>
        <source>Standard template (schablone.rtf) not found!</source>
        <comment>IDS_109</comment>
        <translation>Standardvorlage (schablone.rtf) nicht gefunden!</translation>
    </message>
    <message>
        <source>The RTF template %1 does not exist.</source>
        <comment>IDS_ReasonTemplate</comment>
        <translation>Die RTF-Vorlage %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The template %1 cannot be read: %2</source>
        <comment>IDS_ReasonRead</comment>
        <translation>Die Vorlage %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The report folder below %1 cannot be created.</source>
        <comment>IDS_ReasonFolder</comment>
        <translation>Der Berichtsordner unter %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Every report number of the folder %1 is taken.</source>
        <comment>IDS_ReasonNumbers</comment>
        <translation>Alle Berichtsnummern im Ordner %1 sind vergeben.</translation>
    </message>
    <message>
        <source>The report %1 cannot be written: %2</source>
        <comment>IDS_ReasonWrite</comment>
        <translation>Der Bericht %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>SendoraCli</name>
    <message>
        <source>The option %1 is given twice.</source>
        <translation>Die Option %1 ist doppelt angegeben.</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>Die Option %1 braucht einen Wert.</translation>
    </message>
    <message>
        <source>The option %1 takes a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>Die Option %1 nimmt eine Zahl von %2 bis %3, nicht „%4“.</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Unbekannte Option: %1</translation>
    </message>
    <message>
        <source>Something is missing.</source>
        <translation>Es fehlt eine Angabe.</translation>
    </message>
    <message>
        <source>Too many arguments: %1</source>
        <translation>Zu viele Argumente: %1</translation>
    </message>
    <message>
        <source>Sendora is running on the program folder %1. Close it first, or use another folder with --home.</source>
        <translation>Sendora läuft mit dem Programmordner %1. Schließen Sie es zuerst oder nehmen Sie mit --home einen anderen Ordner.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be read: %2</source>
        <translation>Die Einstellungen %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The service database cannot be opened: %1</source>
        <translation>Die Suchdienst-Datenbank kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written: %2</source>
        <translation>Die Einstellungen %1 können nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <source>manual   </source>
        <translation>manuell   </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no automatic service. &quot;sendora-cli services --automatic&quot; lists them.</source>
        <translation>„%1“ ist kein automatischer Suchdienst. „sendora-cli services --automatic“ listet sie auf.</translation>
    </message>
    <message>
        <source>--services needs &quot;ticked&quot;, &quot;automatic&quot; or service names.</source>
        <translation>--services braucht „ticked“, „automatic“ oder Namen von Suchdiensten.</translation>
    </message>
    <message>
        <source>The project file %1 does not exist.</source>
        <translation>Die Projektdatei %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The project file %1 cannot be read: %2</source>
        <translation>Die Projektdatei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The project file %1 holds no project.</source>
        <translation>Die Projektdatei %1 enthält kein Projekt.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>FEHLER</translation>
    </message>
    <message>
        <source>NOT SENT	%1	%2</source>
        <translation>NICHT GESENDET	%1	%2</translation>
    </message>
    <message>
        <source>No service is chosen: tick services in Sendora, or use --services automatic or --services NAME.</source>
        <translation>Kein Suchdienst gewählt: Kreuzen Sie Suchdienste in Sendora an oder nehmen Sie --services automatic oder --services NAME.</translation>
    </message>
    <message>
        <source>The project file %1 cannot be written: %2</source>
        <translation>Die Projektdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed.</source>
        <translation>%1 erfolgreich, %2 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Bericht: %1</translation>
    </message>
    <message>
        <source>Host:          %1</source>
        <translation>Host:          %1</translation>
    </message>
    <message>
        <source>Key:           %1</source>
        <translation>Schlüssel:     %1</translation>
    </message>
    <message>
        <source>Key location:  %1</source>
        <translation>Schlüsselort:  %1</translation>
    </message>
    <message>
        <source>Publish this file, holding only the key: %1</source>
        <translation>Veröffentlichen Sie diese Datei, die nur den Schlüssel enthält: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name.</source>
        <translation>„%1“ ist kein Hostname.</translation>
    </message>
    <message>
        <source>Use either --generate or --set.</source>
        <translation>Nehmen Sie entweder --generate oder --set.</translation>
    </message>
    <message>
        <source>The host %1 has no IndexNow key yet. Create one with: sendora-cli indexnow key %1 --generate</source>
        <translation>Der Host %1 hat noch keinen IndexNow-Schlüssel. Legen Sie einen an mit: sendora-cli indexnow key %1 --generate</translation>
    </message>
    <message>
        <source>Checking %1 ...</source>
        <translation>Prüfe %1 ...</translation>
    </message>
    <message>
        <source>The key file is right.</source>
        <translation>Die Schlüsseldatei ist in Ordnung.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>indexnow needs &quot;key&quot; or &quot;verify&quot;.</source>
        <translation>indexnow braucht „key“ oder „verify“.</translation>
    </message>
    <message>
        <source>indexnow needs &quot;key&quot; or &quot;verify&quot;, not &quot;%1&quot;.</source>
        <translation>indexnow braucht „key“ oder „verify“, nicht „%1“.</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Unbekannter Befehl: %1</translation>
    </message>
    <message>
        <source>&quot;sendora-cli --help&quot; shows how to use it.</source>
        <translation>„sendora-cli --help“ zeigt, wie es geht.</translation>
    </message>
    <message>
        <source>The program folder %1 does not exist. Check the name, or add --init to create a new program folder there.</source>
        <translation>Der Programmordner %1 existiert nicht. Prüfen Sie den Namen, oder geben Sie --init an, um dort einen neuen Programmordner anzulegen.</translation>
    </message>
    <message>
        <source>Another sendora-cli is working on the program folder %1. Try again when it has ended.</source>
        <translation>Ein anderes sendora-cli arbeitet im Programmordner %1. Versuchen Sie es erneut, wenn es beendet ist.</translation>
    </message>
    <message>
        <source>None of the chosen services can be sent.</source>
        <translation>Keiner der gewählten Suchdienste kann gesendet werden.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>The report of the run could not be written: %1</source>
        <translation>Der Bericht des Laufs konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The host %1 has the key %2 already. Replacing it makes the published key file worthless; add --force to replace it.</source>
        <translation>Der Host %1 hat bereits den Schlüssel %2. Ihn zu ersetzen macht die veröffentlichte Schlüsseldatei wertlos; geben Sie --force an, um ihn zu ersetzen.</translation>
    </message>
    <message>
        <source>%1 is neither an HTML file nor an http or https address.</source>
        <translation>%1 ist weder eine HTML-Datei noch eine http- oder https-Adresse.</translation>
    </message>
    <message>
        <source>The web engine is not available.</source>
        <translation>Der Browser-Baustein ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation>Seite: %1</translation>
    </message>
    <message>
        <source>The page has more forms or fields than are looked at; the rest is left alone.</source>
        <translation>Die Seite hat mehr Formulare oder Felder, als betrachtet werden; der Rest bleibt unberührt.</translation>
    </message>
    <message>
        <source>The page has no form.</source>
        <translation>Die Seite hat kein Formular.</translation>
    </message>
    <message>
        <source>Form %1 (%2)</source>
        <translation>Formular %1 (%2)</translation>
    </message>
    <message>
        <source>in the frame %1</source>
        <translation>im Rahmen %1</translation>
    </message>
    <message>
        <source>No form of the page is a submission form: nothing would be filled.</source>
        <translation>Kein Formular der Seite ist ein Anmeldeformular: Es würde nichts ausgefüllt.</translation>
    </message>
    <message>
        <source>The address must begin with http:// or https://: %1</source>
        <translation>Die Adresse muss mit http:// oder https:// beginnen: %1</translation>
    </message>
    <message>
        <source>Classic rating of %1</source>
        <translation>Klassische Bewertung von %1</translation>
    </message>
    <message>
        <source>No page was read.</source>
        <translation>Es wurde keine Seite gelesen.</translation>
    </message>
    <message>
        <source>Today&apos;s checks</source>
        <translation>Heutige Prüfungen</translation>
    </message>
    <message>
        <source>
Checking a page:
  check URL [--json]
      Fetches the page and prints its classic rating and today&apos;s checks
      (fetching, indexability, snippet, sharing, structured data). The exit
      code is 1 when a check failed.
</source>
        <translation>
Eine Seite prüfen:
  check URL [--json]
      Ruft die Seite ab und gibt ihre klassische Bewertung und die heutigen
      Prüfungen aus (Abruf, Indexierbarkeit, Snippet, Teilen, strukturierte
      Daten). Der Exit-Code ist 1, wenn eine Prüfung nicht bestanden ist.
</translation>
    </message>
    <message>
        <source>The page store %1 cannot be opened: %2</source>
        <translation>Der Seitenspeicher %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The project has no web address to read pages of.</source>
        <translation>Das Projekt hat keine Webadresse, deren Seiten gelesen werden könnten.</translation>
    </message>
    <message>
        <source>--state takes new, changed, failed, gone or unchanged, not &quot;%1&quot;.</source>
        <translation>--state nimmt new, changed, failed, gone oder unchanged, nicht &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Use only one of --changed-only, --all and --failed.</source>
        <translation>Verwenden Sie nur eine der Optionen --changed-only, --all und --failed.</translation>
    </message>
    <message>
        <source>The service database has no IndexNow service to send the pages to.</source>
        <translation>Die Suchdienst-Datenbank hat keinen IndexNow-Dienst, an den die Seiten gesendet werden könnten.</translation>
    </message>
    <message>
        <source>No page to send: nothing changed since the last submission.</source>
        <translation>Keine Seite zu senden: Seit der letzten Anmeldung hat sich nichts geändert.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n Seite</numerusform>
            <numerusform>%n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>No reply; trying once more.</source>
        <translation>Keine Antwort; noch ein Versuch.</translation>
    </message>
    <message>
        <source>The engine answers %1; trying again in %2 s.</source>
        <translation>Die Suchmaschine antwortet %1; neuer Versuch in %2 s.</translation>
    </message>
    <message>
        <source>%1 of %2 pages sent, %3 failed.</source>
        <translation>%1 von %2 Seiten gesendet, %3 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The page store %1 cannot be written: %2</source>
        <translation>Der Seitenspeicher %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>Die Standardeingabe kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The list %1 does not exist.</source>
        <translation>Die Liste %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>The sitemap %1 is neither an address nor a file.</source>
        <translation>Die Sitemap %1 ist weder eine Adresse noch eine Datei.</translation>
    </message>
    <message>
        <source>Content checked: %1 pages, %2 not modified, %3 changed, %4 without an answer.</source>
        <translation>Inhalt geprüft: %1 Seiten, %2 nicht geändert, %3 geändert, %4 ohne Antwort.</translation>
    </message>
    <message>
        <source>Usage: sendora-cli [--home DIR [--init]] COMMAND ...

Submits a website to search services without the window, for cron jobs and CI.
It uses the program folder of Sendora: --home DIR, else SENDORA_HOME, else the
per-user folder. A folder named that does not exist is refused; --init creates
a new program folder there. It refuses to run while Sendora has the same folder
open.

Commands:
  submit PROJECT.sit [--services ticked|automatic|NAME,...] [--threads N]
         [--timeout S] [--dry-run] [--json] [--quiet]
      Submits the first project of the file to the ticked services (default),
      to every automatic service, or to the services named. Writes the status
      report into the project file and the formatted report into the reports
      folder. --dry-run prints the exact requests and sends nothing. --json
      prints one JSON object per line. --quiet prints only what failed, on
      standard error (for cron).
  services [--automatic] [--json]
      Lists the services of the database, with their ticks.
  indexnow key HOST [--generate] [--set KEY] [--location URL] [--force]
      Shows the IndexNow key of HOST, creates a new one or stores one.
      Replacing a key needs --force. HOST may be the site&apos;s address: its
      scheme and port are those of the key file (https for a host name).
  indexnow verify HOST
      Fetches the key file of HOST and reports every rule it breaks.
  form FILE.html|URL [--project PROJECT.sit] [--json]
      Loads the page in the submission assistant&apos;s web engine (offscreen) and
      shows its forms, the form taken as the submission form and the detail
      each field would get, with the reason; with --project also the value.
      Exit code 1 when no form is a submission form.
  pages PROJECT.sit [--sitemap URL|FILE]... [--list FILE|-] [--no-read]
        [--check-content] [--state new,changed,failed,gone,unchanged] [--json]
      Reads the pages of the project&apos;s site (its sitemaps from robots.txt or
      /sitemap.xml unless named, indexes, gzip, RSS and Atom feeds, a list of
      addresses, - for standard input) and lists them with their state.
      --check-content asks the server of each page whether its content changed.
  submit-pages PROJECT.sit [--sitemap URL|FILE]... [--list FILE|-] [--no-read]
        [--check-content] [--changed-only | --all | --failed] [--dry-run] [--json] [--quiet]
      Reads the pages as above and sends the new, changed and gone ones
      (--changed-only, the default), every page (--all) or the failed ones
      (--failed) to the ticked IndexNow service, in batches of 10,000.

Exit codes: 0 every job succeeded, 1 a submission or check failed (or the
program folder is in use), 2 bad usage, 3 submit-pages failed only for now
(429 or a server error after the retries, or no reply): try again later.
</source>
        <translation>Aufruf: sendora-cli [--home ORDNER [--init]] BEFEHL ...

Meldet eine Website ohne Fenster bei Suchdiensten an, für Cron-Jobs und CI.
Es nutzt den Programmordner von Sendora: --home ORDNER, sonst SENDORA_HOME, sonst den
Ordner des Benutzers. Ein genannter Ordner, den es nicht gibt, wird abgelehnt; --init
legt dort einen neuen Programmordner an. Solange Sendora denselben Ordner offen hat,
läuft es nicht.

Befehle:
  submit PROJEKT.sit [--services ticked|automatic|NAME,...] [--threads N]
         [--timeout S] [--dry-run] [--json] [--quiet]
      Meldet das erste Projekt der Datei bei den angekreuzten Suchdiensten an
      (Vorgabe), bei allen automatischen oder bei den genannten. Schreibt den
      Statusbericht in die Projektdatei und den formatierten Bericht in den
      Berichtsordner. --dry-run zeigt die genauen Anfragen und sendet nichts.
      --json gibt ein JSON-Objekt pro Zeile aus. --quiet gibt nur aus, was
      fehlschlug, auf der Standardfehlerausgabe (für Cron).
  services [--automatic] [--json]
      Listet die Suchdienste der Datenbank mit ihren Häkchen auf.
  indexnow key HOST [--generate] [--set SCHLÜSSEL] [--location URL] [--force]
      Zeigt den IndexNow-Schlüssel von HOST, erzeugt einen neuen oder speichert einen.
      Einen Schlüssel zu ersetzen verlangt --force. HOST darf die Adresse der Website
      sein: Ihr Schema und Port gelten für die Schlüsseldatei (https für einen Hostnamen).
  indexnow verify HOST
      Ruft die Schlüsseldatei von HOST ab und nennt jede Regel, die sie verletzt.
  form DATEI.html|URL [--project PROJEKT.sit] [--json]
      Lädt die Seite im Browser-Baustein des Anmelde-Assistenten (ohne Bildschirm)
      und zeigt ihre Formulare, das als Anmeldeformular gewählte und das Kenndatum,
      das jedes Feld bekäme, mit dem Grund; mit --project auch den Wert.
      Rückgabewert 1, wenn kein Formular ein Anmeldeformular ist.
  pages PROJEKT.sit [--sitemap URL|DATEI]... [--list DATEI|-] [--no-read]
        [--check-content] [--state new,changed,failed,gone,unchanged] [--json]
      Liest die Seiten der Website des Projekts (ihre Sitemaps aus robots.txt oder
      /sitemap.xml, wenn keine genannt ist, Sitemap-Indizes, gzip, RSS- und Atom-Feeds,
      eine Liste von Adressen, - für die Standardeingabe) und listet sie mit ihrem Zustand.
      --check-content fragt den Server jeder Seite, ob sich ihr Inhalt geändert hat.
  submit-pages PROJEKT.sit [--sitemap URL|DATEI]... [--list DATEI|-] [--no-read]
        [--check-content] [--changed-only | --all | --failed] [--dry-run] [--json] [--quiet]
      Liest die Seiten wie oben und sendet die neuen, geänderten und entfernten
      (--changed-only, die Vorgabe), alle Seiten (--all) oder die fehlgeschlagenen
      (--failed) an den angekreuzten IndexNow-Dienst, in Paketen zu 10.000.

Rückgabewerte: 0 jede Anmeldung gelang, 1 eine Anmeldung oder Prüfung schlug fehl
(oder der Programmordner ist belegt), 2 falscher Aufruf, 3 submit-pages schlug nur
vorläufig fehl (429 oder ein Serverfehler nach den Wiederholungen, oder keine Antwort):
später noch einmal versuchen.
</translation>
    </message>
</context>
<context>
    <name>SiteEvaluation</name>
    <message>
        <source>Error!</source>
        <comment>IDS_21</comment>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Not OK</source>
        <comment>IDS_22</comment>
        <translation>Nicht OK</translation>
    </message>
    <message>
        <source>Partly OK</source>
        <comment>IDS_23</comment>
        <translation>Teilweise OK</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>IDS_24</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>IDS_2</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>You have not entered a title. Replace &quot;index&quot; with suitable title.</source>
        <comment>IDS_3</comment>
        <translation>Sie haben keinen Titel eingegeben. Ersetzen Sie „index“ durch einen passenden Titel.</translation>
    </message>
    <message>
        <source>You should never submit websites without a title! Add a title to your website by entering a suitable text in the &apos;title&apos; tag.</source>
        <comment>IDS_20</comment>
        <translation>Sie sollten niemals Websites ohne Titel anmelden! Geben Sie Ihrer Website einen Titel, indem Sie einen passenden Text in das &apos;title&apos;-Tag eintragen.</translation>
    </message>
    <message>
        <source>You should never submit websites that have no title! Add a suitable title for your website in the &apos;title&apos; tag.</source>
        <comment>IDS_4</comment>
        <translation>Sie sollten niemals Websites anmelden, die keinen Titel haben! Tragen Sie einen passenden Titel für Ihre Website in das &apos;title&apos;-Tag ein.</translation>
    </message>
    <message>
        <source>The website has a title, but the title is too short. You should consider entering a longer title, for example a brief description of the content of the document.</source>
        <comment>IDS_5</comment>
        <translation>Die Website hat einen Titel, aber der Titel ist zu kurz. Sie sollten einen längeren Titel eingeben, zum Beispiel eine kurze Beschreibung des Inhalts des Dokuments.</translation>
    </message>
    <message>
        <source>Website has a title, but the title should be longer. Enter for example a brief description of the document&apos;s content of the document.</source>
        <comment>IDS_6</comment>
        <translation>Die Website hat einen Titel, aber der Titel sollte länger sein. Geben Sie zum Beispiel eine kurze Beschreibung des Inhalts des Dokuments ein.</translation>
    </message>
    <message>
        <source>Website has a correct title. However, you may add more text in the title.</source>
        <comment>IDS_7</comment>
        <translation>Die Website hat einen korrekten Titel. Sie können dem Titel jedoch noch mehr Text hinzufügen.</translation>
    </message>
    <message>
        <source>Website has a correct title.</source>
        <comment>IDS_8</comment>
        <translation>Die Website hat einen korrekten Titel.</translation>
    </message>
    <message>
        <source>Title is a little too long. Consider shortening the title. Note that the title should not consist of a detailed description of your website or a list of keywords.</source>
        <comment>IDS_9</comment>
        <translation>Der Titel ist etwas zu lang. Erwägen Sie, den Titel zu kürzen. Beachten Sie, dass der Titel keine ausführliche Beschreibung Ihrer Website oder eine Liste von Suchbegriffen sein sollte.</translation>
    </message>
    <message>
        <source>The title is too long. Consider shortening the title. Note that the title should not consist of a detailed description of your website or a list of keywords.</source>
        <comment>IDS_10</comment>
        <translation>Der Titel ist zu lang. Erwägen Sie, den Titel zu kürzen. Beachten Sie, dass der Titel keine ausführliche Beschreibung Ihrer Website oder eine Liste von Suchbegriffen sein sollte.</translation>
    </message>
    <message>
        <source>The title is far too long. You must shorten the title. Note that the title should not consist of a detailed description of your website or a list of keywords.</source>
        <comment>IDS_11</comment>
        <translation>Der Titel ist viel zu lang. Sie müssen den Titel kürzen. Beachten Sie, dass der Titel keine ausführliche Beschreibung Ihrer Website oder eine Liste von Suchbegriffen sein sollte.</translation>
    </message>
    <message>
        <source>The title contains no invalid capitalization.</source>
        <comment>IDS_12</comment>
        <translation>Der Titel enthält keine unzulässige Großschreibung.</translation>
    </message>
    <message>
        <source>Avoid unnecessary capitals! Most search services do not like them.</source>
        <comment>IDS_13</comment>
        <translation>Vermeiden Sie unnötige Großbuchstaben! Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
    <message>
        <source>There are too many capitals in your text! Most search services do not like them.</source>
        <comment>IDS_14</comment>
        <translation>Ihr Text enthält zu viele Großbuchstaben! Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
    <message>
        <source>You must eliminate unnecessary capitals! Most search services do not like them.</source>
        <comment>IDS_15</comment>
        <translation>Sie müssen unnötige Großbuchstaben entfernen! Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
    <message>
        <source>The text does not contain invalid repetitions of terms.</source>
        <comment>IDS_16</comment>
        <translation>Der Text enthält keine unzulässigen Wiederholungen von Begriffen.</translation>
    </message>
    <message>
        <source>Check whether your text contains invalid repetitions of terms.</source>
        <comment>IDS_17</comment>
        <translation>Prüfen Sie, ob Ihr Text unzulässige Wiederholungen von Begriffen enthält.</translation>
    </message>
    <message>
        <source>Avoid repetitions of terms.</source>
        <comment>IDS_18</comment>
        <translation>Vermeiden Sie Wiederholungen von Begriffen.</translation>
    </message>
    <message>
        <source>You must eliminate repeated terms.</source>
        <comment>IDS_19</comment>
        <translation>Sie müssen wiederholte Begriffe entfernen.</translation>
    </message>
    <message>
        <source>You have entered only %1 characters. This is not sufficient! We recommend to enter up to 255 characters.</source>
        <comment>IDS_27</comment>
        <translation>Sie haben nur %1 Zeichen eingegeben. Das reicht nicht aus! Wir empfehlen bis zu 255 Zeichen.</translation>
    </message>
    <message>
        <source>You have entered only %1 characters. This by far short! We recommend to enter up to 255 characters.</source>
        <comment>IDS_45</comment>
        <translation>Sie haben nur %1 Zeichen eingegeben. Das ist viel zu kurz! Wir empfehlen bis zu 255 Zeichen.</translation>
    </message>
    <message>
        <source>You have only entered %1 characters. This is not sufficient! We recommend to enter up to 255 characters.</source>
        <comment>IDS_28</comment>
        <translation>Sie haben erst %1 Zeichen eingegeben. Das reicht nicht aus! Wir empfehlen bis zu 255 Zeichen.</translation>
    </message>
    <message>
        <source>You have entered only %1 characters. This is not sufficient! We recommend to enter up to 255 characters.</source>
        <comment>IDS_46</comment>
        <translation>Sie haben nur %1 Zeichen eingegeben. Das reicht nicht aus! Wir empfehlen bis zu 255 Zeichen.</translation>
    </message>
    <message>
        <source>You have entered %1 characters. We recommend to enter up to 255 characters.</source>
        <comment>IDS_29</comment>
        <translation>Sie haben %1 Zeichen eingegeben. Wir empfehlen bis zu 255 Zeichen.</translation>
    </message>
    <message>
        <source>Keywords entered and correct.</source>
        <comment>IDS_30</comment>
        <translation>Suchbegriffe eingegeben und korrekt.</translation>
    </message>
    <message>
        <source>Description entered and correct.</source>
        <comment>IDS_48</comment>
        <translation>Beschreibung eingegeben und korrekt.</translation>
    </message>
    <message>
        <source>Too many keywords! You have entered %1 characters. We recommend to enter max.255 characters.</source>
        <comment>IDS_31</comment>
        <translation>Zu viele Suchbegriffe! Sie haben %1 Zeichen eingegeben. Wir empfehlen max. 255 Zeichen.</translation>
    </message>
    <message>
        <source>The description is too long. You have entered %1 characters. We recommend to enter max. 255 characters.</source>
        <comment>IDS_49</comment>
        <translation>Die Beschreibung ist zu lang. Sie haben %1 Zeichen eingegeben. Wir empfehlen max. 255 Zeichen.</translation>
    </message>
    <message>
        <source>Reduce the number of keywords! You have entered %1 characters. That is too much! We recommend to enter max. 255 characters.</source>
        <comment>IDS_32</comment>
        <translation>Verringern Sie die Anzahl der Suchbegriffe! Sie haben %1 Zeichen eingegeben. Das ist zu viel! Wir empfehlen max. 255 Zeichen.</translation>
    </message>
    <message>
        <source>Shorten the description! You have entered %1 characters. That is too much! We recommend to enter max. 255 characters.</source>
        <comment>IDS_50</comment>
        <translation>Kürzen Sie die Beschreibung! Sie haben %1 Zeichen eingegeben. Das ist zu viel! Wir empfehlen max. 255 Zeichen.</translation>
    </message>
    <message>
        <source>You must reduce the number of keywords! You have entered %1 characters. This is far too much! We recommend to enter max. 255 characters.</source>
        <comment>IDS_33</comment>
        <translation>Sie müssen die Anzahl der Suchbegriffe verringern! Sie haben %1 Zeichen eingegeben. Das ist viel zu viel! Wir empfehlen max. 255 Zeichen.</translation>
    </message>
    <message>
        <source>You must shorten your description! You have entered %1 characters. This is far too much! We recommend to enter max.255 characters.</source>
        <comment>IDS_51</comment>
        <translation>Sie müssen Ihre Beschreibung kürzen! Sie haben %1 Zeichen eingegeben. Das ist viel zu viel! Wir empfehlen max. 255 Zeichen.</translation>
    </message>
    <message>
        <source>In addition, there are only %1 words, which might indicate another problem. Ensure that the individual keywords are separated by commas.</source>
        <comment>IDS_34</comment>
        <translation>Außerdem gibt es nur %1 Wörter, was auf ein weiteres Problem hindeuten kann. Achten Sie darauf, dass die einzelnen Suchbegriffe durch Kommas getrennt sind.</translation>
    </message>
    <message>
        <source>In addition, there are only %1 words, which might indicate another problem.</source>
        <comment>IDS_52</comment>
        <translation>Außerdem gibt es nur %1 Wörter, was auf ein weiteres Problem hindeuten kann.</translation>
    </message>
    <message>
        <source>In addition, there are only %1 words, which might indicate another problem. You should consider entering more terms.</source>
        <comment>IDS_35</comment>
        <translation>Außerdem gibt es nur %1 Wörter, was auf ein weiteres Problem hindeuten kann. Sie sollten weitere Begriffe eingeben.</translation>
    </message>
    <message>
        <source>Keywords</source>
        <comment>IDS_25</comment>
        <translation>Suchbegriffe</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>IDS_43</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>No keywords! Add keywords to your website by entering suitable terms through the &apos;keywords&apos; meta tag.</source>
        <comment>IDS_26</comment>
        <translation>Keine Suchbegriffe! Fügen Sie Ihrer Website Suchbegriffe hinzu, indem Sie passende Begriffe über das Meta-Tag &apos;keywords&apos; eintragen.</translation>
    </message>
    <message>
        <source>You should never submit websites without a description! Add a description to your website by entering this information through the &apos;description&apos; meta tag.</source>
        <comment>IDS_44</comment>
        <translation>Sie sollten niemals Websites ohne Beschreibung anmelden! Fügen Sie Ihrer Website eine Beschreibung hinzu, indem Sie sie über das Meta-Tag &apos;description&apos; eintragen.</translation>
    </message>
    <message>
        <source>You must eliminate unnecessary capitals! Most search services do not like them.</source>
        <comment>IDS_39</comment>
        <translation>Sie müssen unnötige Großbuchstaben entfernen! Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
    <message>
        <source>The keywords contain no invalid capitalization.</source>
        <comment>IDS_36</comment>
        <translation>Die Suchbegriffe enthalten keine unzulässige Großschreibung.</translation>
    </message>
    <message>
        <source>Avoid unnecessary capitals! Most search services do not like them.</source>
        <comment>IDS_37</comment>
        <translation>Vermeiden Sie unnötige Großbuchstaben! Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
    <message>
        <source>There are too many capitals in your text! Most search services do not like them.</source>
        <comment>IDS_38</comment>
        <translation>Ihr Text enthält zu viele Großbuchstaben! Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
    <message>
        <source>Description contains no invalid capitalization.</source>
        <comment>IDS_54</comment>
        <translation>Die Beschreibung enthält keine unzulässige Großschreibung.</translation>
    </message>
    <message>
        <source>Avoid unnecessary capitals! Most search services do not like them.</source>
        <comment>IDS_55</comment>
        <translation>Vermeiden Sie unnötige Großbuchstaben! Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
    <message>
        <source>There are too many capitals in your text! Most search services do not like them.</source>
        <comment>IDS_56</comment>
        <translation>Ihr Text enthält zu viele Großbuchstaben! Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
    <message>
        <source>Text contains no invalid repetitions of terms.</source>
        <comment>IDS_57</comment>
        <translation>Der Text enthält keine unzulässigen Wiederholungen von Begriffen.</translation>
    </message>
    <message>
        <source>Check whether your text contains invalid repetitions of terms. %1 identical terms have been found.</source>
        <comment>IDS_40</comment>
        <translation>Prüfen Sie, ob Ihr Text unzulässige Wiederholungen von Begriffen enthält. Es wurden %1 identische Begriffe gefunden.</translation>
    </message>
    <message>
        <source>Avoid repetitions of terms. %1 identical terms have been found.</source>
        <comment>IDS_41</comment>
        <translation>Vermeiden Sie Wiederholungen von Begriffen. Es wurden %1 identische Begriffe gefunden.</translation>
    </message>
    <message>
        <source>You must eliminate repeated terms. %1 identical terms have been found.</source>
        <comment>IDS_42</comment>
        <translation>Sie müssen wiederholte Begriffe entfernen. Es wurden %1 identische Begriffe gefunden.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>IDS_69</comment>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>No refresh</source>
        <comment>IDS_70</comment>
        <translation>Kein Refresh</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>IDS_71</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh value is too low! Enter a higher value!</source>
        <comment>IDS_61</comment>
        <translation>Der Refresh-Wert ist zu niedrig! Geben Sie einen höheren Wert ein!</translation>
    </message>
    <message>
        <source>Refresh value is within the acceptable range.</source>
        <comment>IDS_62</comment>
        <translation>Der Refresh-Wert liegt im zulässigen Bereich.</translation>
    </message>
    <message>
        <source>Overall assessment: %1 %2 - Rectify these problems before submitting your website.</source>
        <comment>IDS_63</comment>
        <translation>Gesamtbewertung: %1 %2 - Beheben Sie diese Probleme, bevor Sie Ihre Website anmelden.</translation>
    </message>
    <message>
        <source>Overall assessment: %1 %2 - Read the notes and hints.</source>
        <comment>IDS_64</comment>
        <translation>Gesamtbewertung: %1 %2 - Lesen Sie die Hinweise und Tipps.</translation>
    </message>
    <message>
        <source>Overall assessment: %1 %2 - All checked parameters are OK.</source>
        <comment>IDS_65</comment>
        <translation>Gesamtbewertung: %1 %2 - Alle geprüften Parameter sind in Ordnung.</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>IDS_1001</comment>
        <translation>Status</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>IDS_1002</comment>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>IDS_1006</comment>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>The website has no REFRESH value.</source>
        <comment>IDS_68</comment>
        <translation>Die Website hat keinen REFRESH-Wert.</translation>
    </message>
    <message>
        <source>The website has a REFRESH value of %1&apos;.</source>
        <comment>IDS_67</comment>
        <translation>Die Website hat einen REFRESH-Wert von %1&apos;.</translation>
    </message>
    <message>
        <source>Current title</source>
        <comment>IDS_1003</comment>
        <translation>Aktueller Titel</translation>
    </message>
    <message>
        <source>Current keywords</source>
        <comment>IDS_1004</comment>
        <translation>Aktuelle Suchbegriffe</translation>
    </message>
    <message>
        <source>Current description</source>
        <comment>IDS_1005</comment>
        <translation>Aktuelle Beschreibung</translation>
    </message>
    <message>
        <source>Number of words: %1 Number of characters: %2</source>
        <comment>IDS_66</comment>
        <translation>Anzahl der Wörter: %1 Anzahl der Zeichen: %2</translation>
    </message>
    <message>
        <source>You have entered %1 characters. We recommend to enter up to 255 characters.</source>
        <comment>IDS_47</comment>
        <translation>Sie haben %1 Zeichen eingegeben. Wir empfehlen bis zu 255 Zeichen.</translation>
    </message>
    <message>
        <source>In addition, there are only %1 words, which might indicate another problem. You should consider entering more terms.</source>
        <comment>IDS_53</comment>
        <translation>Außerdem gibt es nur %1 Wörter, was auf ein weiteres Problem hindeuten kann. Sie sollten weitere Begriffe eingeben.</translation>
    </message>
    <message>
        <source>Check whether your text contains invalid repetitions of terms. %1 identical terms have been found.</source>
        <comment>IDS_58</comment>
        <translation>Prüfen Sie, ob Ihr Text unzulässige Wiederholungen von Begriffen enthält. Es wurden %1 identische Begriffe gefunden.</translation>
    </message>
    <message>
        <source>Avoid repetitions of terms. %1 identical terms have been found.</source>
        <comment>IDS_59</comment>
        <translation>Vermeiden Sie Wiederholungen von Begriffen. Es wurden %1 identische Begriffe gefunden.</translation>
    </message>
    <message>
        <source>You must eliminate repeated terms. %1 identical terms have been found.</source>
        <comment>IDS_60</comment>
        <translation>Sie müssen wiederholte Begriffe entfernen. Es wurden %1 identische Begriffe gefunden.</translation>
    </message>
</context>
<context>
    <name>SiteReader</name>
    <message>
        <source>Cancelled.</source>
        <translation>Abgebrochen.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, the most a sitemap may have.</source>
        <translation>%1 ist größer als %2 MB, das Höchste, was eine Sitemap haben darf.</translation>
    </message>
    <message>
        <source>%1 could not be fetched: %2</source>
        <translation>%1 konnte nicht abgerufen werden: %2</translation>
    </message>
    <message>
        <source>%1 redirects to another host (%2); only pages of %3 are read.</source>
        <translation>%1 leitet auf einen anderen Host um (%2); nur Seiten von %3 werden gelesen.</translation>
    </message>
    <message>
        <source>%1 could not be fetched: the server answers %2 %3.</source>
        <translation>%1 konnte nicht abgerufen werden: Der Server antwortet %2 %3.</translation>
    </message>
    <message>
        <source>%1 redirects more than %2 times.</source>
        <translation>%1 leitet mehr als %2-mal um.</translation>
    </message>
    <message>
        <source>The sitemap index %1 leads back to %2: the indexes form a loop.</source>
        <translation>Der Sitemap-Index %1 führt zurück zu %2: Die Indizes bilden eine Schleife.</translation>
    </message>
    <message>
        <source>%1 lies more than %2 sitemap indexes deep.</source>
        <translation>%1 liegt mehr als %2 Sitemap-Indizes tief.</translation>
    </message>
    <message>
        <source>The site names more than %1 sitemaps; reading stops.</source>
        <translation>Die Website nennt mehr als %1 Sitemaps; das Lesen endet.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The project has no web address to read pages of.</source>
        <translation>Das Projekt hat keine Webadresse, deren Seiten gelesen werden könnten.</translation>
    </message>
    <message>
        <source>No sitemap found: robots.txt names none and %1 does not exist.</source>
        <translation>Keine Sitemap gefunden: robots.txt nennt keine, und %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>Standardeingabe</translation>
    </message>
    <message>
        <source>A sitemap index cannot come from standard input.</source>
        <translation>Ein Sitemap-Index kann nicht von der Standardeingabe kommen.</translation>
    </message>
</context>
<context>
    <name>SiteValidation</name>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Avoid repeated exclamation marks. Most search services do not like them.</source>
        <translation>Vermeiden Sie wiederholte Ausrufezeichen. Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
    <message>
        <source>Avoid special characters such as *, # or &lt;. Most search services do not like them.</source>
        <translation>Vermeiden Sie Sonderzeichen wie *, # oder &lt;. Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
    <message>
        <source>Avoid unnecessary capitals! Most search services do not like them.</source>
        <translation>Vermeiden Sie unnötige Großbuchstaben! Die meisten Suchdienste mögen sie nicht.</translation>
    </message>
</context>
<context>
    <name>SkinPictures</name>
    <message>
        <source>Site details</source>
        <translation>Website-Daten</translation>
    </message>
    <message>
        <source>Meta tags</source>
        <translation>Meta-Tags</translation>
    </message>
    <message>
        <source>Automatic submission</source>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Manual submission</source>
        <translation>Manuelle Anmeldung</translation>
    </message>
    <message>
        <source>Status report</source>
        <translation>Statusbericht</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file %1 is read-only. Sendora leaves it unchanged: settings you change now are not kept when the program ends.</source>
        <comment>IDS_RegNurLesen</comment>
        <translation>Die Einstellungsdatei %1 ist schreibgeschützt. Sendora lässt sie unverändert: Einstellungen, die Sie jetzt ändern, bleiben nach dem Programmende nicht erhalten.</translation>
    </message>
    <message>
        <source>Please select a higher screen resolution. %1 cannot be run with the currently set resolution of %2 x %3.</source>
        <comment>IDS_Aufloesung</comment>
        <translation>Bitte wählen Sie eine höhere Bildschirmauflösung. %1 kann mit der eingestellten Auflösung von %2 x %3 nicht ausgeführt werden.</translation>
    </message>
    <message>
        <source>Sendora! Special Edition</source>
        <comment>IDS_ProgName</comment>
        <translation>Sendora! Special Edition</translation>
    </message>
    <message>
        <source>Your system is currently set to only %1 colors. Please change the color settings in the control panel to a higher number of colors to gain a better display of the program elements!</source>
        <comment>IDS_Farben</comment>
        <translation>Ihr System ist zurzeit auf nur %1 Farben eingestellt. Bitte stellen Sie in der Systemsteuerung eine höhere Farbanzahl ein, damit die Programmelemente besser dargestellt werden!</translation>
    </message>
    <message>
        <source>(The current user might not have sufficient access rights!)</source>
        <comment>IDS_Zugriffsrechte</comment>
        <translation>(Möglicherweise hat der aktuelle Benutzer nicht genügend Zugriffsrechte!)</translation>
    </message>
    <message>
        <source>Error during reading of registry data. Please check your system!</source>
        <comment>IDS_RegLesen</comment>
        <translation>Fehler beim Lesen der Registrierungsdaten. Bitte überprüfen Sie Ihr System!</translation>
    </message>
    <message>
        <source>Error has occured while writing to registry. Check your system!</source>
        <comment>IDS_RegSchreiben</comment>
        <translation>Beim Schreiben der Registrierungsdaten ist ein Fehler aufgetreten. Überprüfen Sie Ihr System!</translation>
    </message>
    <message>
        <source>Error no. %1 - application is being terminated!</source>
        <comment>IDS_FehlerBeenden</comment>
        <translation>Fehler Nr. %1 - die Anwendung wird beendet!</translation>
    </message>
    <message>
        <source>Error no. %1 - application is being closed!</source>
        <comment>IDS_FehlerSchliessen</comment>
        <translation>Fehler Nr. %1 - die Anwendung wird geschlossen!</translation>
    </message>
</context>
<context>
    <name>StatusReportModel</name>
    <message>
        <source>Status code</source>
        <comment>IDS_30</comment>
        <translation>Statuscode</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>IDS_31</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Success</source>
        <comment>IDS_32</comment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Only successful submissions</source>
        <comment>IDS_33</comment>
        <translation>Nur erfolgreiche Anmeldungen</translation>
    </message>
    <message>
        <source>Only failed submissions</source>
        <comment>IDS_34</comment>
        <translation>Nur fehlgeschlagene Anmeldungen</translation>
    </message>
    <message>
        <source>Success</source>
        <comment>IDS_25</comment>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Search service</source>
        <comment>IDS_26</comment>
        <translation>Suchdienst</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>IDS_27</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>IDS_28</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>IDS_29</comment>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>IDS_84</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <comment>IDS_85</comment>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>StatusReportView</name>
    <message>
        <source>Error no. 779201 - Error during report generation!</source>
        <comment>IDS_86</comment>
        <translation>Fehler Nr. 779201 - Fehler beim Erstellen des Berichts!</translation>
    </message>
    <message>
        <source>Print status report</source>
        <translation>Statusbericht drucken</translation>
    </message>
    <message>
        <source>In case of  a failed submission, search services reply page cannot be saved. Only reply pages of successfully completed submissions are displayed upon double-click.</source>
        <comment>IDS_100</comment>
        <translation>Bei einer fehlgeschlagenen Anmeldung kann die Antwortseite des Suchdienstes nicht gespeichert werden. Per Doppelklick werden nur Antwortseiten erfolgreich abgeschlossener Anmeldungen angezeigt.</translation>
    </message>
    <message>
        <source>There is no reply page for this file. Note that no reply page is saved for manual submissions.</source>
        <comment>IDS_102</comment>
        <translation>Zu diesem Eintrag gibt es keine Antwortseite. Beachten Sie, dass bei manuellen Anmeldungen keine Antwortseite gespeichert wird.</translation>
    </message>
    <message>
        <source>File %1 could not be found. File has probably been deleted.</source>
        <comment>IDS_101</comment>
        <translation>Die Datei %1 wurde nicht gefunden. Sie wurde vermutlich gelöscht.</translation>
    </message>
    <message>
        <source>File %1 is not a stored reply page (.htm or .html) and is not opened.</source>
        <comment>IDS_KeineAntwortseite</comment>
        <translation>Die Datei %1 ist keine gespeicherte Antwortseite (.htm oder .html) und wird nicht geöffnet.</translation>
    </message>
    <message>
        <source>Status report</source>
        <translation>Statusbericht</translation>
    </message>
    <message>
        <source>&amp;Show status report:</source>
        <translation>Status&amp;bericht anzeigen:</translation>
    </message>
    <message>
        <source>&amp;Only current submissions </source>
        <translation>&amp;Nur aktuelle Anmeldungen </translation>
    </message>
</context>
<context>
    <name>StringCipher</name>
    <message>
        <source>Base64: Incorrect string format</source>
        <translation>Base64: Ungültiges Zeichenkettenformat</translation>
    </message>
    <message>
        <source>The text holds characters that cannot be enciphered.</source>
        <translation>Der Text enthält Zeichen, die nicht verschlüsselt werden können.</translation>
    </message>
</context>
<context>
    <name>SubmissionJob</name>
    <message>
        <source>Please wait ...</source>
        <translation>Bitte warten ...</translation>
    </message>
</context>
<context>
    <name>SubmissionRun</name>
    <message>
        <source>Please wait ...</source>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Preparing transfer, please wait ...</source>
        <translation>Übertragung wird vorbereitet, bitte warten ...</translation>
    </message>
    <message>
        <source>Generating status report, please wait ...</source>
        <translation>Statusbericht wird erstellt, bitte warten ...</translation>
    </message>
    <message>
        <source>Resetting search service database. Please wait ...</source>
        <translation>Suchdienst-Datenbank wird zurückgesetzt. Bitte warten ...</translation>
    </message>
    <message>
        <source>The current selection of search services could not be saved to %1 (%2). Nothing has been submitted.</source>
        <comment>IDS_SnapshotFailed</comment>
        <translation>Die aktuelle Auswahl der Suchdienste konnte nicht in %1 gespeichert werden (%2). Es wurde nichts angemeldet.</translation>
    </message>
    <message>
        <source>Not sent: IndexNow engines share every URL they receive with one another, so it goes to %1 only.</source>
        <comment>IDS_IndexNowEinmal</comment>
        <translation>Nicht gesendet: IndexNow-Suchmaschinen teilen jede empfangene URL miteinander, daher geht sie nur an %1.</translation>
    </message>
    <message>
        <source>Not sent: no page of %1 has changed since it was last submitted.</source>
        <translation>Nicht gesendet: Keine Seite von %1 hat sich seit der letzten Anmeldung geändert.</translation>
    </message>
    <message>
        <source>The answer to the pages could not be written into the page store %1: %2</source>
        <translation>Die Antwort zu den Seiten konnte nicht in den Seitenspeicher %1 geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TDatenmodul</name>
    <message>
        <source>There is no search service to edit.</source>
        <comment>IDS_KeinDatensatz</comment>
        <translation>Es gibt keinen Suchdienst zum Bearbeiten.</translation>
    </message>
    <message>
        <source>The field %1 of a search service cannot be changed.</source>
        <comment>IDS_NurLesen</comment>
        <translation>Das Feld %1 eines Suchdienstes kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Non-critical error! Error no. %1</source>
        <comment>IDS_NeuerDatensatz</comment>
        <translation>Nicht kritischer Fehler! Fehler Nr. %1</translation>
    </message>
    <message>
        <source>The search-service database is not open.</source>
        <comment>IDS_NichtOffen</comment>
        <translation>Die Suchdienst-Datenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <source>Exception error during reading</source>
        <comment>IDS_FehlerBeimLesen</comment>
        <translation>Ausnahmefehler beim Lesen</translation>
    </message>
    <message>
        <source>Search engine selection file not found!</source>
        <comment>IDS_AuswahlDateiFehlt</comment>
        <translation>Die Suchmaschinen-Auswahldatei wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Error no. %1<byte value="xd"/><byte value="xd"/>Possible causes for this error: <byte value="xd"/>   - Application has not been closed properly.<byte value="xd"/>   - Database files have been deleted or damaged.<byte value="xd"/>   - Incorrect installation.<byte value="xd"/><byte value="xd"/>Restart your computer and then restart %2.<byte value="xd"/>If this error persists, please contact our technical support!<byte value="xd"/><byte value="xd"/>This application is now being terminated!</source>
        <comment>IDS_DatenbankFehler</comment>
        <translation>Fehler Nr. %1<byte value="xd"/><byte value="xd"/>Mögliche Ursachen für diesen Fehler: <byte value="xd"/>   - Die Anwendung wurde nicht ordnungsgemäß beendet.<byte value="xd"/>   - Datenbankdateien wurden gelöscht oder beschädigt.<byte value="xd"/>   - Fehlerhafte Installation.<byte value="xd"/><byte value="xd"/>Starten Sie Ihren Computer neu und starten Sie dann %2 erneut.<byte value="xd"/>Falls der Fehler weiterhin auftritt, wenden Sie sich bitte an unseren technischen Support!<byte value="xd"/><byte value="xd"/>Die Anwendung wird jetzt beendet!</translation>
    </message>
    <message>
        <source>The number of search engines has changed.<byte value="xd"/><byte value="xd"/>This problem can be solved as follows: <byte value="xd"/>Save the file and load it again.<byte value="xd"/>IMPORTANT: Save with command F i l e | S a v e   a s . . . (NOT: File|Save)!<byte value="xd"/><byte value="xd"/>If this error persists, the SIT file is damaged/invalid.</source>
        <comment>IDS_AnzahlGeaendert</comment>
        <translation>Die Anzahl der Suchmaschinen hat sich geändert.<byte value="xd"/><byte value="xd"/>Dieses Problem lässt sich wie folgt lösen: <byte value="xd"/>Speichern Sie die Datei und laden Sie sie erneut.<byte value="xd"/>WICHTIG: Speichern mit dem Befehl D a t e i | S p e i c h e r n   u n t e r . . . (NICHT: Datei|Speichern)!<byte value="xd"/><byte value="xd"/>Falls der Fehler weiterhin auftritt, ist die SIT-Datei beschädigt/ungültig.</translation>
    </message>
    <message>
        <source>Search service not found!</source>
        <comment>IDS_7</comment>
        <translation>Suchdienst nicht gefunden!</translation>
    </message>
</context>
<context>
    <name>TDatenmodulTableStore</name>
    <message>
        <source>The database update brings its own form for search services whose form you taught the submission assistant:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Keep your forms? Choose No to take those of the update instead.</source>
        <comment>IDS_LearnedReplace</comment>
        <translation>Das Datenbank-Update bringt ein eigenes Formular für Suchdienste mit, deren Formular Sie dem Anmelde-Assistenten beigebracht haben:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Ihre Formulare behalten? Wählen Sie Nein, um stattdessen die des Updates zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>THistoryEdit</name>
    <message>
        <source>Auto-fill</source>
        <translation>Autovervollständigung</translation>
    </message>
</context>
<context>
    <name>TLastInfo</name>
    <message>
        <source>Special characters have been found. Do you wish to replace these characters with HTML codes?</source>
        <translation>Es wurden Sonderzeichen gefunden. Möchten Sie diese Zeichen durch HTML-Codes ersetzen?</translation>
    </message>
    <message>
        <source>To complete the desired process, enter at least one meta tag!</source>
        <translation>Geben Sie mindestens ein Meta-Tag ein, um den gewünschten Vorgang abzuschließen!</translation>
    </message>
    <message>
        <source>Empty string - non-critical error no. 881102</source>
        <translation>Leere Zeichenkette - nicht kritischer Fehler Nr. 881102</translation>
    </message>
    <message>
        <source>This file has seemingly caused a program error. Please forward the file that has caused this error to</source>
        <translation>Diese Datei hat anscheinend einen Programmfehler verursacht. Bitte senden Sie die Datei, die diesen Fehler verursacht hat, an</translation>
    </message>
    <message>
        <source>. Thank you!</source>
        <translation>. Vielen Dank!</translation>
    </message>
    <message>
        <source>The following meta tags are found more than once:</source>
        <translation>Die folgenden Meta-Tags kommen mehrfach vor:</translation>
    </message>
    <message>
        <source>Only the first respective meta tag (of several identical ones) has been loaded!</source>
        <translation>Es wurde jeweils nur das erste von mehreren gleichen Meta-Tags geladen!</translation>
    </message>
    <message>
        <source>HEAD found, but HEAD does not contain any (correct or mandatory) meta tags to be loaded!</source>
        <translation>HEAD gefunden, aber HEAD enthält keine (korrekten oder erforderlichen) Meta-Tags zum Laden!</translation>
    </message>
</context>
<context>
    <name>TMetaTagData</name>
    <message>
        <source>File name is empty!</source>
        <translation>Der Dateiname ist leer!</translation>
    </message>
    <message>
        <source>The input %1 is not assigned!</source>
        <translation>Das Eingabefeld %1 ist nicht zugewiesen!</translation>
    </message>
</context>
<context>
    <name>TSdKategorien</name>
    <message>
        <source>This field cannot be edited directly. Click the button beside it to make a choice.</source>
        <translation>Dieses Feld kann nicht direkt bearbeitet werden. Klicken Sie auf die dazugehörige Schaltfläche, um eine Auswahl zu treffen.</translation>
    </message>
    <message>
        <source>Select a category</source>
        <translation>Auswahl einer Kategorie</translation>
    </message>
</context>
<context>
    <name>TSdProjectContainer</name>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; ist kein gültiges Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lesen über das Dateiende hinaus</translation>
    </message>
</context>
<context>
    <name>TfrmAboutBox</name>
    <message>
        <source>About Sendora</source>
        <translation>Über Sendora</translation>
    </message>
    <message>
        <source>Sendora! Special Edition</source>
        <translation>Sendora! Special Edition</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Submits your website to search engines and directories, keeps your site details and meta tags, and reports the result of every submission.</source>
        <translation>Meldet Ihre Website bei Suchmaschinen und Verzeichnissen an, verwaltet Ihre Website-Angaben und Meta-Tags und berichtet über das Ergebnis jeder Anmeldung.</translation>
    </message>
    <message>
        <source>The version of Sendora and how to reach its maker.</source>
        <translation>Die Version von Sendora und wie Sie den Hersteller erreichen.</translation>
    </message>
</context>
<context>
    <name>TfrmAssistent</name>
    <message>
        <source>One-Minute Assistant</source>
        <comment>IDS_Caption</comment>
        <translation>Ein-Minuten-Assistent</translation>
    </message>
    <message>
        <source>Welcome to Sendora!</source>
        <comment>IDS_Willkommen</comment>
        <translation>Willkommen bei Sendora!</translation>
    </message>
    <message>
        <source>This assistant guides you through the process of entering all required website data needed for successful submission.</source>
        <comment>IDS_Text1a</comment>
        <translation>Dieser Assistent führt Sie durch die Eingabe aller Website-Daten, die für eine erfolgreiche Anmeldung nötig sind.</translation>
    </message>
    <message>
        <source>This assistant enables you to submit your website immediately to all spider search engines (not directories).</source>
        <comment>IDS_Text1b</comment>
        <translation>Mit diesem Assistenten melden Sie Ihre Website sofort bei allen Spider-Suchmaschinen an (nicht bei Verzeichnissen).</translation>
    </message>
    <message>
        <source>Attention: Some search services require more detailed information than is currently entered. Please return to the details form to complete information.</source>
        <comment>IDS_Text1c</comment>
        <translation>Achtung: Einige Suchdienste verlangen ausführlichere Angaben als die hier erfassten. Bitte ergänzen Sie diese anschließend im Formular der Website-Daten.</translation>
    </message>
    <message>
        <source>Start automatic submission immediately.</source>
        <comment>IDS_CBStart</comment>
        <translation>Automatische Anmeldung sofort starten.</translation>
    </message>
    <message>
        <source>Details of website</source>
        <comment>IDS_Website</comment>
        <translation>Angaben zur Website</translation>
    </message>
    <message>
        <source>Enter the details of the website you wish to submit.</source>
        <comment>IDS_Text2</comment>
        <translation>Geben Sie die Daten der Website ein, die Sie anmelden möchten.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <comment>IDS_Titel</comment>
        <translation>&amp;Titel:</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <comment>IDS_Url</comment>
        <translation>&amp;URL:</translation>
    </message>
    <message>
        <source>&amp;Description (short):</source>
        <comment>IDS_Beschr</comment>
        <translation>&amp;Beschreibung (kurz):</translation>
    </message>
    <message>
        <source>Description (&amp;long):</source>
        <comment>IDS_BeschrLang</comment>
        <translation>Beschreibung (&amp;lang):</translation>
    </message>
    <message>
        <source>Personal details</source>
        <comment>IDS_Person</comment>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>Enter your personal details</source>
        <comment>IDS_Text3</comment>
        <translation>Geben Sie Ihre persönlichen Daten ein</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <comment>IDS_Vorname</comment>
        <translation>&amp;Vorname:</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <comment>IDS_Nachname</comment>
        <translation>&amp;Nachname:</translation>
    </message>
    <message>
        <source>Addre&amp;ss:</source>
        <comment>IDS_Strasse</comment>
        <translation>&amp;Straße:</translation>
    </message>
    <message>
        <source>&amp;Zip/postal code:</source>
        <comment>IDS_Postleitzahl</comment>
        <translation>&amp;PLZ:</translation>
    </message>
    <message>
        <source>&amp;City/town:</source>
        <comment>IDS_Ort</comment>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>&amp;Email:</source>
        <comment>IDS_EMail</comment>
        <translation>&amp;E-Mail:</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <comment>IDS_Firma</comment>
        <translation>&amp;Firma:</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_Bereit</comment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Sendora! is ready to start submission.</source>
        <comment>IDS_Text4a</comment>
        <translation>Sendora! ist bereit, die Anmeldung zu starten.</translation>
    </message>
    <message>
        <source>Continue with submission, or return to the website details form to complete your entries (recommended).</source>
        <comment>IDS_Text4b</comment>
        <translation>Fahren Sie mit der Anmeldung fort, oder kehren Sie zum Formular der Website-Daten zurück, um Ihre Angaben zu vervollständigen (empfohlen).</translation>
    </message>
    <message>
        <source>If you continue, your website will only be submitted to spider search engines (not directories). Alternatively, you can return to the details form, and complete website details to submit to both, spider search engines and directories. </source>
        <comment>IDS_Text4c</comment>
        <translation>Wenn Sie fortfahren, wird Ihre Website nur bei Spider-Suchmaschinen angemeldet (nicht bei Verzeichnissen). Sie können stattdessen zum Formular zurückkehren und die Website-Daten vervollständigen, um sie bei Spider-Suchmaschinen und Verzeichnissen anzumelden. </translation>
    </message>
    <message>
        <source>You can also submit your website manually to search services that do not support automatic submission. </source>
        <comment>IDS_Text4d</comment>
        <translation>Sie können Ihre Website auch manuell bei Suchdiensten anmelden, die keine automatische Anmeldung unterstützen. </translation>
    </message>
    <message>
        <source>If you click &quot;Abort&quot; all entered data will be deleted! </source>
        <comment>IDS_Text4e</comment>
        <translation>Wenn Sie auf &quot;Abbrechen&quot; klicken, werden alle eingegebenen Daten verworfen! </translation>
    </message>
    <message>
        <source>Start Automatic Submission immediately</source>
        <comment>IDS_RBStart</comment>
        <translation>Automatische Anmeldung sofort starten</translation>
    </message>
    <message>
        <source>Save changes and return to main program</source>
        <comment>IDS_RBZurueck</comment>
        <translation>Änderungen übernehmen, zurück zum Hauptprogramm</translation>
    </message>
    <message>
        <source>&lt; &amp;Previous</source>
        <comment>IDS_Zurueck</comment>
        <translation>&lt; &amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <comment>IDS_Abbrechen</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <comment>IDS_Fertig</comment>
        <translation>&amp;Fertig stellen</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_Weiter</comment>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>IDS_BitteWarten</comment>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Preparing transfer, please wait ...</source>
        <comment>IDS_Vorbereiten</comment>
        <translation>Übertragung wird vorbereitet, bitte warten ...</translation>
    </message>
</context>
<context>
    <name>TfrmAuswertung</name>
    <message>
        <source>Ranking</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Here is the evaluation of your website. You can decide whether it is ready for submission or not.</source>
        <translation>Hier ist die Bewertung Ihrer Website. Sie können entscheiden, ob sie für die Anmeldung bereit ist oder nicht.</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Today&apos;s checks were not run.</source>
        <translation>Die heutigen Prüfungen wurden nicht ausgeführt.</translation>
    </message>
    <message>
        <source>%1 passed, %2 with a warning, %3 failed.</source>
        <translation>%1 bestanden, %2 mit Warnung, %3 nicht bestanden.</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Rat</translation>
    </message>
    <message>
        <source>&amp;Classic rating</source>
        <translation>&amp;Klassische Bewertung</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s checks</source>
        <translation>Heutige &amp;Prüfungen</translation>
    </message>
    <message>
        <source>Today&apos;s checks: can the page be indexed, will its snippet fit, will it look right when shared. Click a check for its advice.</source>
        <translation>Heutige Prüfungen: Kann die Seite indexiert werden, passt ihr Snippet, sieht sie beim Teilen richtig aus? Ein Klick auf eine Prüfung zeigt den Rat dazu.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Prüfung</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
<context>
    <name>TfrmBrowserAnmeldung</name>
    <message>
        <source>OK (manually)</source>
        <comment>IDS_14</comment>
        <translation>OK (manuell)</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>IDS_DontAsk</comment>
        <translation>&amp;Meldung nicht mehr zeigen.</translation>
    </message>
    <message>
        <source>This field has not been completed in the &apos;Details&apos; section. Clipboard is empty!</source>
        <comment>IDS_8</comment>
        <translation>Dieses Feld wurde im Bereich &apos;Kenndaten&apos; nicht ausgefüllt. Die Zwischenablage ist leer!</translation>
    </message>
    <message>
        <source>Submission assistant</source>
        <comment>IDS_Caption</comment>
        <translation>Anmelde-Assistent</translation>
    </message>
    <message>
        <source>Submit your website manually to the listed search services.</source>
        <comment>IDS_Beschreibung</comment>
        <translation>Melden Sie Ihre Website manuell bei den aufgelisteten Suchdiensten an.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>IDS_MenuDatei</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;URLs</source>
        <comment>IDS_MenuURLs</comment>
        <translation>&amp;URLs</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_MenuHilfe</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Delete URL</source>
        <comment>IDS_aDeleteURL</comment>
        <translation>URL löschen</translation>
    </message>
    <message>
        <source>Delete|Delete selected search service from list</source>
        <comment>IDS_aDeleteURL_Hint</comment>
        <translation>Löschen|Ausgewählten Suchdienst aus der Liste löschen</translation>
    </message>
    <message>
        <source>Load URL list</source>
        <comment>IDS_aLoadList</comment>
        <translation>URL-Liste laden</translation>
    </message>
    <message>
        <source>Load list|Load search service list from file</source>
        <comment>IDS_aLoadList_Hint</comment>
        <translation>Liste laden|Suchdienst-Liste aus Datei laden</translation>
    </message>
    <message>
        <source>Save URL list</source>
        <comment>IDS_aSaveList</comment>
        <translation>URL-Liste speichern</translation>
    </message>
    <message>
        <source>Save list|Save search service list to file</source>
        <comment>IDS_aSaveList_Hint</comment>
        <translation>Liste speichern|Suchdienst-Liste in Datei speichern</translation>
    </message>
    <message>
        <source>Go to</source>
        <comment>IDS_aNavigate</comment>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Open|Open selected search service in integrated browser</source>
        <comment>IDS_aNavigate_Hint</comment>
        <translation>Öffnen|Ausgewählten Suchdienst im integrierten Browser öffnen</translation>
    </message>
    <message>
        <source>Complete form</source>
        <comment>IDS_aFillSelected</comment>
        <translation>Formular ausfüllen</translation>
    </message>
    <message>
        <source>Complete form|Complete fields of selected form</source>
        <comment>IDS_aFillSelected_Hint</comment>
        <translation>Formular ausfüllen|Felder des ausgewählten Formulars ausfüllen</translation>
    </message>
    <message>
        <source>Transfer</source>
        <comment>IDS_aSubmit</comment>
        <translation>Übertragen</translation>
    </message>
    <message>
        <source>Transfer|Transfer selected form</source>
        <comment>IDS_aSubmit_Hint</comment>
        <translation>Übertragen|Ausgewähltes Formular übertragen</translation>
    </message>
    <message>
        <source>Clear form</source>
        <comment>IDS_aClearForm</comment>
        <translation>Formular leeren</translation>
    </message>
    <message>
        <source>Clear form|Clears all fields in selected form</source>
        <comment>IDS_aClearForm_Hint</comment>
        <translation>Formular leeren|Leert alle Felder des ausgewählten Formulars</translation>
    </message>
    <message>
        <source>Flag as &quot;submitted&quot;</source>
        <comment>IDS_aStatusSetzen</comment>
        <translation>Als &quot;angemeldet&quot; markieren</translation>
    </message>
    <message>
        <source>Set flag &quot;submitted&quot;|Sets flag to &quot;submitted&quot;</source>
        <comment>IDS_aStatusSetzen_Hint</comment>
        <translation>Markierung &quot;angemeldet&quot; setzen|Setzt die Markierung &quot;angemeldet&quot;</translation>
    </message>
    <message>
        <source>First entry</source>
        <comment>IDS_aFirst</comment>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <source>First entry|Go to first entry</source>
        <comment>IDS_aFirst_Hint</comment>
        <translation>Erster Eintrag|Zum ersten Eintrag gehen</translation>
    </message>
    <message>
        <source>Previous entry</source>
        <comment>IDS_aPrior</comment>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>Previous entry|Go to previous entry</source>
        <comment>IDS_aPrior_Hint</comment>
        <translation>Vorheriger Eintrag|Zum vorherigen Eintrag gehen</translation>
    </message>
    <message>
        <source>Next entry</source>
        <comment>IDS_aNext</comment>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>Next entry|Go to next entry</source>
        <comment>IDS_aNext_Hint</comment>
        <translation>Nächster Eintrag|Zum nächsten Eintrag gehen</translation>
    </message>
    <message>
        <source>Last entry</source>
        <comment>IDS_aLast</comment>
        <translation>Letzter Eintrag</translation>
    </message>
    <message>
        <source>Last entry|Go to last entry</source>
        <comment>IDS_aLast_Hint</comment>
        <translation>Letzter Eintrag|Zum letzten Eintrag gehen</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>IDS_aExit</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>IDS_aHelpContent</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>IDS_BackAction</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Back in the browser window</source>
        <comment>IDS_BackAction_Hint</comment>
        <translation>Im Browserfenster zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>IDS_ForwardAction</comment>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Forward in the browser window</source>
        <comment>IDS_ForwardAction_Hint</comment>
        <translation>Im Browserfenster vor</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>IDS_StopAction</comment>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_StopAction_Hint</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>IDS_RefreshAction</comment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>IDS_RefreshAction_Hint</comment>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Show search service when navigating</source>
        <comment>IDS_chkbShowOnNavigate</comment>
        <translation>Suchdienst beim Blättern anzeigen</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>IDS_lblAddress</comment>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Detail fields</source>
        <comment>IDS_gbDetailFields</comment>
        <translation>Kenndaten</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>IDS_Detail1</comment>
        <translation>Titel</translation>
    </message>
    <message>
        <source>URL</source>
        <comment>IDS_Detail2</comment>
        <translation>URL</translation>
    </message>
    <message>
        <source>Short Description</source>
        <comment>IDS_Detail3</comment>
        <translation>Kurzbeschreibung</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>IDS_Detail4</comment>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Keywords</source>
        <comment>IDS_Detail5</comment>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>IDS_Detail6</comment>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>IDS_Detail7</comment>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Webmaster&apos;s email</source>
        <comment>IDS_Detail8</comment>
        <translation>E-Mail Webmaster</translation>
    </message>
    <message>
        <source>General email</source>
        <comment>IDS_Detail9</comment>
        <translation>E-Mail allgemein</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>IDS_Detail10</comment>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Zip/postal code</source>
        <comment>IDS_Detail11</comment>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>City/town</source>
        <comment>IDS_Detail12</comment>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>IDS_Detail13</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Telephone</source>
        <comment>IDS_Detail14</comment>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>IDS_Detail15</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Submitted: %1 of %2</source>
        <comment>IDS_9</comment>
        <translation>Angemeldet: %1 von %2</translation>
    </message>
    <message>
        <source>(empty)</source>
        <comment>IDS_15</comment>
        <translation>(leer)</translation>
    </message>
    <message>
        <source>The requested page was not loaded!</source>
        <comment>IDS_10</comment>
        <translation>Die angeforderte Seite wurde nicht geladen!</translation>
    </message>
    <message>
        <source>Delete all entries in the form fields?</source>
        <comment>IDS_3</comment>
        <translation>Alle Eingaben in den Formularfeldern löschen?</translation>
    </message>
    <message>
        <source>No search service selected!</source>
        <comment>IDS_5</comment>
        <translation>Kein Suchdienst ausgewählt!</translation>
    </message>
    <message>
        <source>No search services in database!</source>
        <comment>IDS_6</comment>
        <translation>Keine Suchdienste in der Datenbank!</translation>
    </message>
    <message>
        <source>Search service not found!</source>
        <comment>IDS_7</comment>
        <translation>Suchdienst nicht gefunden!</translation>
    </message>
    <message>
        <source>Remove selected URL from list?</source>
        <comment>IDS_1</comment>
        <translation>Ausgewählte URL aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Select file name to save URL list</source>
        <comment>IDS_SaveDialog</comment>
        <translation>Dateiname zum Speichern der URL-Liste wählen</translation>
    </message>
    <message>
        <source>The list could not be saved to %1:<byte value="xd"/>%2</source>
        <comment>IDS_SaveError</comment>
        <translation>Die Liste konnte nicht in %1 gespeichert werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Select file with URL list</source>
        <comment>IDS_LoadDialog</comment>
        <translation>Datei mit URL-Liste wählen</translation>
    </message>
    <message>
        <source>The list could not be read from %1:<byte value="xd"/>%2</source>
        <comment>IDS_LoadError</comment>
        <translation>Die Liste konnte nicht aus %1 gelesen werden:<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The built-in browser could not be started:</source>
        <comment>IDS_KeinBrowser</comment>
        <translation>Der eingebaute Browser konnte nicht gestartet werden:</translation>
    </message>
    <message>
        <source>The command runs as soon as the page has loaded.</source>
        <comment>IDS_Wartet</comment>
        <translation>Der Befehl wird ausgeführt, sobald die Seite geladen ist.</translation>
    </message>
    <message>
        <source>Remember this form</source>
        <comment>IDS_aRememberForm</comment>
        <translation>Formular merken</translation>
    </message>
    <message>
        <source>Remember this form|Store which detail goes into which field of this form for the selected search service</source>
        <comment>IDS_aRememberForm_Hint</comment>
        <translation>Formular merken|Für den ausgewählten Suchdienst speichern, welches Kenndatum in welches Feld dieses Formulars gehört</translation>
    </message>
    <message>
        <source>Filled fields:</source>
        <comment>IDS_lblFilled</comment>
        <translation>Ausgefüllte Felder:</translation>
    </message>
    <message>
        <source>Detail</source>
        <comment>IDS_FilledDetail</comment>
        <translation>Kenndatum</translation>
    </message>
    <message>
        <source>Field of the page</source>
        <comment>IDS_FilledField</comment>
        <translation>Feld der Seite</translation>
    </message>
    <message>
        <source>The page&apos;s own checks refused the form: a required field is empty or not valid.</source>
        <comment>IDS_FormInvalid</comment>
        <translation>Die Prüfungen der Seite haben das Formular abgelehnt: Ein Pflichtfeld ist leer oder ungültig.</translation>
    </message>
    <message>
        <source>The page&apos;s forms could not be read.</source>
        <comment>IDS_FormUnreadable</comment>
        <translation>Die Formulare der Seite konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No submission form was recognised on this page.</source>
        <comment>IDS_NoFormFound</comment>
        <translation>Auf dieser Seite wurde kein Anmeldeformular erkannt.</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) filled in the recognised form; the list shows which detail went where.</source>
        <comment>IDS_FormFilled</comment>
        <translation>
            <numerusform>%n Feld im erkannten Formular ausgefüllt; die Liste zeigt, welches Kenndatum wohin kam.</numerusform>
            <numerusform>%n Felder im erkannten Formular ausgefüllt; die Liste zeigt, welches Kenndatum wohin kam.</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <comment>IDS_NoName</comment>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>No field of this form holds a detail of the site: there is nothing to remember.</source>
        <comment>IDS_NothingToRemember</comment>
        <translation>Kein Feld dieses Formulars enthält ein Kenndatum der Website: Es gibt nichts zu merken.</translation>
    </message>
    <message numerus="yes">
        <source>The form was remembered with %n field(s).</source>
        <comment>IDS_FormRemembered</comment>
        <translation>
            <numerusform>Das Formular wurde mit %n Feld gemerkt.</numerusform>
            <numerusform>Das Formular wurde mit %n Feldern gemerkt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmDetailErklaerung</name>
    <message>
        <source>Click here to view more information on this topic.</source>
        <translation>Klicken Sie hier, um mehr zu diesem Thema zu erfahren.</translation>
    </message>
    <message>
        <source>Do not show this hint anymore</source>
        <translation>Diesen Hinweis nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Hinweis</translation>
    </message>
</context>
<context>
    <name>TfrmDetailsZumSuchdienst</name>
    <message>
        <source>Spider search engine</source>
        <comment>IDS_Spider</comment>
        <translation>Spider-Suchmaschine</translation>
    </message>
    <message>
        <source>Directory</source>
        <comment>IDS_Verzeichnis</comment>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>IDS_Andere</comment>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>IDS_Unbekannt</comment>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Only manual submission</source>
        <comment>IDS_NurManuell</comment>
        <translation>Nur manuelle Anmeldung</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>IDS_Ja</comment>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Yes, this search service charges a fee</source>
        <comment>IDS_Kostenpflichtig</comment>
        <translation>Ja, dieser Suchdienst ist kostenpflichtig</translation>
    </message>
    <message>
        <source>No, registration is free of charge</source>
        <comment>IDS_Kostenlos</comment>
        <translation>Nein, die Anmeldung ist kostenlos</translation>
    </message>
    <message>
        <source>New or not very important search service</source>
        <comment>IDS_Bewertung0</comment>
        <translation>Neuer oder weniger wichtiger Suchdienst</translation>
    </message>
    <message>
        <source>Small search service</source>
        <comment>IDS_Bewertung1</comment>
        <translation>Kleiner Suchdienst</translation>
    </message>
    <message>
        <source>Important search service</source>
        <comment>IDS_Bewertung2</comment>
        <translation>Wichtiger Suchdienst</translation>
    </message>
    <message>
        <source>Highly important search service</source>
        <comment>IDS_Bewertung3</comment>
        <translation>Sehr wichtiger Suchdienst</translation>
    </message>
    <message>
        <source>Top search service</source>
        <comment>IDS_Bewertung4</comment>
        <translation>Top-Suchdienst</translation>
    </message>
    <message>
        <source>Search service not yet rated</source>
        <comment>IDS_BewertungKeine</comment>
        <translation>Suchdienst noch nicht bewertet</translation>
    </message>
    <message>
        <source>Up to %1 weeks</source>
        <comment>IDS_Wochen</comment>
        <translation>Bis zu %1 Wochen</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>IDS_Tage</comment>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Varies (generally several weeks)</source>
        <comment>IDS_MehrereWochen</comment>
        <translation>Unterschiedlich (meist mehrere Wochen)</translation>
    </message>
    <message>
        <source>Varies (generally several days)</source>
        <comment>IDS_MehrereTage</comment>
        <translation>Unterschiedlich (meist mehrere Tage)</translation>
    </message>
    <message>
        <source>Website last submitted to this search service on %1</source>
        <comment>IDS_Zuletzt</comment>
        <translation>Website zuletzt am %1 bei diesem Suchdienst angemeldet</translation>
    </message>
    <message>
        <source>You have not yet submitted your current website to this search service</source>
        <comment>IDS_NochNicht</comment>
        <translation>Sie haben Ihre aktuelle Website noch nicht bei diesem Suchdienst angemeldet</translation>
    </message>
    <message>
        <source>&lt;Information not available&gt;</source>
        <comment>IDS_KeineAngabe</comment>
        <translation>&lt;Keine Angabe&gt;</translation>
    </message>
    <message>
        <source>Go to start page of </source>
        <comment>IDS_StartSeite</comment>
        <translation>Zur Startseite von </translation>
    </message>
    <message>
        <source>Go to &apos;Submit URL&apos; page of </source>
        <comment>IDS_AnmeldeSeite</comment>
        <translation>Zur Seite &apos;URL anmelden&apos; von </translation>
    </message>
    <message>
        <source>Search service details</source>
        <comment>IDS_Caption</comment>
        <translation>Details zum Suchdienst</translation>
    </message>
    <message>
        <source>Country:</source>
        <comment>IDS_Land</comment>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Category:</source>
        <comment>IDS_Kategorie</comment>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Automatic submission:</source>
        <comment>IDS_Automatisch</comment>
        <translation>Automatische Anmeldung:</translation>
    </message>
    <message>
        <source>Fee charged:</source>
        <comment>IDS_Kosten</comment>
        <translation>Kostenpflichtig:</translation>
    </message>
    <message>
        <source>Ranking:</source>
        <comment>IDS_Bewertung</comment>
        <translation>Bewertung:</translation>
    </message>
    <message>
        <source>Delay time for registration:</source>
        <comment>IDS_Wartezeit</comment>
        <translation>Wartezeit bis zur Aufnahme:</translation>
    </message>
    <message>
        <source>Last submission:</source>
        <comment>IDS_Zuletzt</comment>
        <translation>Letzte Anmeldung:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <comment>IDS_Bemerkung</comment>
        <translation>Bemerkung:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>IDS_OK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_Hilfe</comment>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TfrmEnginesExport</name>
    <message>
        <source>Search engines</source>
        <comment>IDS_Suchmaschinen</comment>
        <translation>Suchmaschinen</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <comment>IDS_Schreibfehler</comment>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>IDS_Caption</comment>
        <translation>Export</translation>
    </message>
    <message>
        <source>&amp;Target file</source>
        <comment>IDS_Ziel</comment>
        <translation>&amp;Zieldatei</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>IDS_Export</comment>
        <translation>Export</translation>
    </message>
    <message>
        <source>All &amp;search services</source>
        <comment>IDS_Alle</comment>
        <translation>Alle &amp;Suchdienste</translation>
    </message>
    <message>
        <source>&amp;Only selected search services</source>
        <comment>IDS_NurAusgewaehlte</comment>
        <translation>&amp;Nur ausgewählte Suchdienste</translation>
    </message>
    <message>
        <source>Generates a list of all search services included in Sendora!</source>
        <comment>IDS_Info</comment>
        <translation>Erstellt eine Liste aller Suchdienste, die Sendora enthält!</translation>
    </message>
    <message>
        <source>HTML files|*.html;*.htm|All files|*.*</source>
        <comment>IDS_Filter</comment>
        <translation>HTML-Dateien|*.html;*.htm|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>IDS_Bitte</comment>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Search services have been exported to file %1</source>
        <comment>IDS_Exportiert</comment>
        <translation>Die Suchdienste wurden in die Datei %1 exportiert.</translation>
    </message>
    <message>
        <source>Would you like to view the file now?</source>
        <comment>IDS_Anzeigen</comment>
        <translation>Möchten Sie die Datei jetzt ansehen?</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <comment>IDS_Start</comment>
        <translation>S&amp;tarten</translation>
    </message>
</context>
<context>
    <name>TfrmFetchURL</name>
    <message>
        <source>Retrieve data</source>
        <translation>Daten abrufen</translation>
    </message>
    <message>
        <source>Please wait. The data is being retrieved</source>
        <translation>Bitte warten. Die Daten werden abgerufen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TfrmFilterDlg</name>
    <message>
        <source>Apply filter</source>
        <comment>IDS_Caption</comment>
        <translation>Filter definieren</translation>
    </message>
    <message>
        <source>Click here to activate country filter</source>
        <comment>IDS_Hint</comment>
        <translation>Klicken Sie hier, um den Länderfilter zu aktivieren</translation>
    </message>
    <message>
        <source>Types</source>
        <comment>IDS_Typen</comment>
        <translation>Typen</translation>
    </message>
    <message>
        <source>Select a category.</source>
        <comment>IDS_HintTypen</comment>
        <translation>Wählen Sie eine Kategorie.</translation>
    </message>
    <message>
        <source>Country filter</source>
        <comment>IDS_Laenderfilter</comment>
        <translation>Länderfilter</translation>
    </message>
    <message>
        <source>Other filters</source>
        <comment>IDS_Andere</comment>
        <translation>Weitere Filter</translation>
    </message>
    <message>
        <source>&amp;Directories</source>
        <comment>IDS_Verzeichnisse</comment>
        <translation>&amp;Verzeichnisse</translation>
    </message>
    <message>
        <source>&amp;Search engines</source>
        <comment>IDS_Suchmaschinen</comment>
        <translation>&amp;Suchmaschinen</translation>
    </message>
    <message>
        <source>O&amp;nly search engines to which your website has not yet been (successfully) submitted.</source>
        <comment>IDS_NurFehlerhafte</comment>
        <translation>&amp;Nur Suchdienste, bei denen Ihre Website noch nicht (erfolgreich) angemeldet wurde.</translation>
    </message>
    <message>
        <source>Only search engines to which you have submitted &amp;before</source>
        <comment>IDS_AbDatum</comment>
        <translation>Nur Suchdienste, bei denen Sie sich &amp;bereits angemeldet haben</translation>
    </message>
    <message>
        <source>Check box to activate country filter</source>
        <comment>IDS_HintLaender</comment>
        <translation>Kästchen aktivieren, um den Länderfilter einzuschalten</translation>
    </message>
    <message>
        <source>Click a flag to select country.</source>
        <comment>IDS_HintFlagge</comment>
        <translation>Klicken Sie auf eine Flagge, um ein Land zu wählen.</translation>
    </message>
    <message>
        <source>Spider search engines (also known as crawlers), e.g. Altavista, Infoseek, etc. Websites are generally registered within a few days.</source>
        <comment>IDS_ErklSpider</comment>
        <translation>Spider-Suchmaschinen (auch Crawler genannt), z. B. Altavista, Infoseek usw. Websites werden meist innerhalb weniger Tage aufgenommen.</translation>
    </message>
    <message>
        <source>Directories, e.g. Yahoo, Web.de, etc. It may take several weeks until your website is registered (strict criteria might apply).</source>
        <comment>IDS_ErklVerzeichnis</comment>
        <translation>Verzeichnisse, z. B. Yahoo, Web.de usw. Bis zur Aufnahme Ihrer Website können mehrere Wochen vergehen (es können strenge Kriterien gelten).</translation>
    </message>
    <message>
        <source>All other promotion services, e.g. recommendation lists, website launch services, etc.</source>
        <comment>IDS_ErklSonstige</comment>
        <translation>Alle anderen Promotion-Dienste, z. B. Empfehlungslisten, Website-Launch-Dienste usw.</translation>
    </message>
    <message>
        <source>was registered</source>
        <comment>IDS_Registriert</comment>
        <translation>angemeldet wurde</translation>
    </message>
    <message>
        <source>Allows you to filter specific search services.</source>
        <comment>IDS_Info</comment>
        <translation>Hier filtern Sie bestimmte Suchdienste.</translation>
    </message>
    <message>
        <source>Filter activated</source>
        <comment>IDS_FilterAktiv</comment>
        <translation>Filter aktiviert</translation>
    </message>
    <message>
        <source>No filter</source>
        <comment>IDS_KeinFilter</comment>
        <translation>Kein Filter</translation>
    </message>
    <message>
        <source>Number of matching records: %1 (%2 manual, %3 automatic)</source>
        <comment>IDS_Anzahl</comment>
        <translation>Anzahl passender Datensätze: %1 (%2 manuell, %3 automatisch)</translation>
    </message>
    <message>
        <source>O&amp;ther</source>
        <comment>IDS_Sonstige</comment>
        <translation>Sons&amp;tige</translation>
    </message>
    <message>
        <source>Only top &amp;100 search engines and directories</source>
        <comment>IDS_Top100</comment>
        <translation>Nur die Top &amp;100 der Suchmaschinen und Verzeichnisse</translation>
    </message>
    <message>
        <source>Co&amp;untry filter (check this box to select countries)</source>
        <comment>IDS_Laender</comment>
        <translation>&amp;Länderfilter (Kästchen aktivieren, um Länder auszuwählen)</translation>
    </message>
</context>
<context>
    <name>TfrmHauptFormular</name>
    <message>
        <source>Sendora! Special Edition - %1</source>
        <comment>IDS_Caption</comment>
        <translation>Sendora! Special Edition - %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>IDS_MnuSprache</comment>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <comment>IDS_MnuEnglisch</comment>
        <translation>&amp;Englisch</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <comment>IDS_MnuDeutsch</comment>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <comment>IDS_MnuFranzoesisch</comment>
        <translation>&amp;Französisch</translation>
    </message>
    <message>
        <source>Would you like to save file %1 now?</source>
        <comment>IDS_DateiSpeichern</comment>
        <translation>Möchten Sie die Datei %1 jetzt speichern?</translation>
    </message>
    <message>
        <source>Would you like to save current form data?</source>
        <comment>IDS_FormularSpeichern</comment>
        <translation>Möchten Sie die aktuellen Formulardaten speichern?</translation>
    </message>
    <message>
        <source>Would you like to save the current form data now?</source>
        <comment>IDS_FormularJetztSpeichern</comment>
        <translation>Möchten Sie die aktuellen Formulardaten jetzt speichern?</translation>
    </message>
    <message>
        <source>Would you like to exit the program now?</source>
        <comment>IDS_ProgrammBeenden</comment>
        <translation>Möchten Sie das Programm jetzt beenden?</translation>
    </message>
    <message>
        <source>Error while loading file %1</source>
        <comment>IDS_FehlerBeimLaden</comment>
        <translation>Fehler beim Laden der Datei %1</translation>
    </message>
    <message>
        <source>Exception while reading</source>
        <comment>IDS_AusnahmeBeimLesen</comment>
        <translation>Ausnahme beim Lesen</translation>
    </message>
    <message>
        <source>The file %1 is incomplete: it ends inside a project. What could be read has been loaded. Check the project before you save it.</source>
        <comment>IDS_DateiUnvollstaendig</comment>
        <translation>Die Datei %1 ist unvollständig: Sie endet mitten in einem Projekt. Was gelesen werden konnte, wurde geladen. Prüfen Sie das Projekt, bevor Sie es speichern.</translation>
    </message>
    <message>
        <source>A project with unsaved changes was recovered when the program was ended last time (%1). Would you like to open it? If not, the recovered copy is deleted.</source>
        <comment>IDS_ProjektWiederhergestellt</comment>
        <translation>Ein Projekt mit ungespeicherten Änderungen wurde beim letzten Beenden des Programms gesichert (%1). Möchten Sie es öffnen? Andernfalls wird die gesicherte Kopie gelöscht.</translation>
    </message>
    <message>
        <source>File %1 has been saved.</source>
        <comment>IDS_DateiGespeichert</comment>
        <translation>Die Datei %1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>IDS_BitteWarten</comment>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Loading file, please wait ...</source>
        <comment>IDS_DateiLaden</comment>
        <translation>Datei wird geladen, bitte warten ...</translation>
    </message>
    <message>
        <source>Saving data, please wait ...</source>
        <comment>IDS_DatenSpeichern</comment>
        <translation>Daten werden gespeichert, bitte warten ...</translation>
    </message>
    <message>
        <source>Load details file</source>
        <comment>IDS_OeffnenTitel</comment>
        <translation>Angabendatei laden</translation>
    </message>
    <message>
        <source>Site details files|*.sit|All files|*.*</source>
        <comment>IDS_DateiFilter</comment>
        <translation>Website-Angabendateien|*.sit|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Saving details file</source>
        <comment>IDS_SpeichernTitel</comment>
        <translation>Angabendatei speichern</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>IDS_MnuDatei</comment>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>IDS_MnuNeu</comment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>IDS_MnuOeffnen</comment>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>IDS_MnuSpeichern</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as ...</source>
        <comment>IDS_MnuSpeichernUnter</comment>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Update Manager</source>
        <comment>IDS_MnuUpdateManager</comment>
        <translation>Update-&amp;Manager</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>IDS_MnuBeenden</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Start a new, untitled project</source>
        <comment>IDS_HintNeu</comment>
        <translation>Ein neues, unbenanntes Projekt beginnen</translation>
    </message>
    <message>
        <source>Open a details file</source>
        <comment>IDS_HintOeffnen</comment>
        <translation>Eine Angabendatei öffnen</translation>
    </message>
    <message>
        <source>Save the current project</source>
        <comment>IDS_HintSpeichern</comment>
        <translation>Das aktuelle Projekt speichern</translation>
    </message>
    <message>
        <source>Save the current project under a new name</source>
        <comment>IDS_HintSpeichernUnter</comment>
        <translation>Das aktuelle Projekt unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <comment>IDS_HintBeenden</comment>
        <translation>Das Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>IDS_MnuExtras</comment>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>Open &amp;One-Minute Assistant</source>
        <comment>IDS_MnuAssistent</comment>
        <translation>&amp;Ein-Minuten-Assistent öffnen</translation>
    </message>
    <message>
        <source>Export &amp;search services</source>
        <comment>IDS_MnuExport</comment>
        <translation>&amp;Suchdienste exportieren</translation>
    </message>
    <message>
        <source>&amp;Program options</source>
        <comment>IDS_MnuOptionen</comment>
        <translation>&amp;Programmoptionen</translation>
    </message>
    <message>
        <source>&amp;Go to</source>
        <comment>IDS_MnuGeheZu</comment>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <comment>IDS_MnuDetails</comment>
        <translation>An&amp;gaben</translation>
    </message>
    <message>
        <source>&amp;Meta Tag Generator</source>
        <comment>IDS_MnuMetaTags</comment>
        <translation>&amp;Meta-Tag-Generator</translation>
    </message>
    <message>
        <source>&amp;Automatic Submission</source>
        <comment>IDS_MnuAutomatisch</comment>
        <translation>&amp;Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Manual Submission</source>
        <comment>IDS_MnuManuell</comment>
        <translation>Manuelle Anmeldung</translation>
    </message>
    <message>
        <source>&amp;Status Report</source>
        <comment>IDS_MnuStatus</comment>
        <translation>&amp;Statusbericht</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <comment>IDS_MnuHilfe</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>IDS_MnuInhalt</comment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Questions and problems</source>
        <comment>IDS_MnuFragen</comment>
        <translation>&amp;Fragen und Probleme</translation>
    </message>
    <message>
        <source>S&amp;upport forum</source>
        <comment>IDS_MnuForum</comment>
        <translation>S&amp;upport-Forum</translation>
    </message>
    <message>
        <source>Tips and &amp;hints</source>
        <comment>IDS_MnuTipps</comment>
        <translation>Tipps und &amp;Hinweise</translation>
    </message>
    <message>
        <source>10 &amp;important hints</source>
        <comment>IDS_MnuWichtigeHinweise</comment>
        <translation>10 &amp;wichtige Hinweise</translation>
    </message>
    <message>
        <source>New &amp;search service</source>
        <comment>IDS_MnuNeuerSuchdienst</comment>
        <translation>Neuer &amp;Suchdienst</translation>
    </message>
    <message>
        <source>&amp;Tip of the day</source>
        <comment>IDS_MnuTippDesTages</comment>
        <translation>&amp;Tipp des Tages</translation>
    </message>
    <message>
        <source>A&amp;bout ...</source>
        <comment>IDS_MnuInfo</comment>
        <translation>Ü&amp;ber ...</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <comment>IDS_BtnDrucken</comment>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;RTF report</source>
        <comment>IDS_BtnRTF</comment>
        <translation>&amp;RTF-Bericht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_BtnHilfe</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Enter website details. Details are divided in four sections: WEBSITE, PERSON, WEBMASTER and COMPANY</source>
        <comment>IDS_StatusKenndaten</comment>
        <translation>Geben Sie die Website-Angaben ein. Die Angaben sind in vier Bereiche gegliedert: WEBSITE, PERSON, WEBMASTER und FIRMA</translation>
    </message>
    <message>
        <source>Enter website details. Details are divided into four sections: WEBSITE, PERSON, WEBMASTER and COMPANY</source>
        <comment>IDS_InfoKenndaten</comment>
        <translation>Geben Sie die Website-Angaben ein. Die Angaben sind in vier Bereiche gegliedert: WEBSITE, PERSON, WEBMASTER und FIRMA</translation>
    </message>
    <message>
        <source>Generate or import meta tags that can be pasted into HTML files.</source>
        <comment>IDS_StatusMetaTags</comment>
        <translation>Erzeugen oder importieren Sie Meta-Tags, die sich in HTML-Dateien einfügen lassen.</translation>
    </message>
    <message>
        <source>Displayed search services support automatic submission.</source>
        <comment>IDS_StatusAutomatisch</comment>
        <translation>Die angezeigten Suchdienste unterstützen die automatische Anmeldung.</translation>
    </message>
    <message>
        <source>Your website can be submitted to the displayed search services with the Submission assistant.</source>
        <comment>IDS_StatusManuell</comment>
        <translation>Bei den angezeigten Suchdiensten können Sie Ihre Website mit dem Anmeldeassistenten anmelden.</translation>
    </message>
    <message>
        <source>View and print status of your last submission.</source>
        <comment>IDS_StatusStatus</comment>
        <translation>Zeigen Sie den Status Ihrer letzten Anmeldung an und drucken Sie ihn.</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>IDS_500</comment>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Welcome to Sendora!</source>
        <comment>IDS_Willkommen</comment>
        <translation>Willkommen bei Sendora!</translation>
    </message>
    <message>
        <source>Tutori&amp;al</source>
        <comment>IDS_MnuTutorial</comment>
        <translation>Tutori&amp;al</translation>
    </message>
    <message>
        <source>&amp;IndexNow</source>
        <comment>IDS_MnuIndexNow</comment>
        <translation>&amp;IndexNow</translation>
    </message>
    <message>
        <source>New versions available! Would you like to start Update Manager now (recommended)?</source>
        <comment>IDS_NeueVersionen</comment>
        <translation>Neue Versionen verfügbar! Möchten Sie den Update-Manager jetzt starten (empfohlen)?</translation>
    </message>
    <message>
        <source>&amp;Pages of the site</source>
        <translation>&amp;Seiten der Website</translation>
    </message>
</context>
<context>
    <name>TfrmHistEdit</name>
    <message>
        <source>Auto-fill</source>
        <translation>Autovervollständigung</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Delete content of Auto-fill?</source>
        <translation>Inhalt der Autovervollständigung löschen?</translation>
    </message>
    <message>
        <source>Entry already exists!</source>
        <translation>Eintrag existiert bereits!</translation>
    </message>
</context>
<context>
    <name>TfrmIndexNow</name>
    <message>
        <source>A key location needs a key.</source>
        <translation>Eine Adresse der Schlüsseldatei setzt einen Schlüssel voraus.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>This host has no key yet: generate one, or enter the key you already publish.</source>
        <translation>Dieser Host hat noch keinen Schlüssel: Erzeugen Sie einen, oder geben Sie den Schlüssel ein, den Sie bereits veröffentlichen.</translation>
    </message>
    <message>
        <source>Publish a plain text file at this address that holds only the key, %1, without a line break, a BOM or HTML.</source>
        <translation>Veröffentlichen Sie unter dieser Adresse eine reine Textdatei, die nur den Schlüssel %1 enthält, ohne Zeilenumbruch, BOM oder HTML.</translation>
    </message>
    <message>
        <source>Replace the key of %1? The key file published for the old key then no longer counts.</source>
        <translation>Den Schlüssel von %1 ersetzen? Die für den alten Schlüssel veröffentlichte Schlüsseldatei gilt dann nicht mehr.</translation>
    </message>
    <message>
        <source>Folder for the key file %1</source>
        <translation>Ordner für die Schlüsseldatei %1</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written: %2</source>
        <translation>Die Schlüsseldatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Saved as %1. Upload it so that it is found at %2.</source>
        <translation>Gespeichert als %1. Laden Sie die Datei so hoch, dass sie unter %2 zu finden ist.</translation>
    </message>
    <message>
        <source>Fetching %1 ...</source>
        <translation>%1 wird abgerufen ...</translation>
    </message>
    <message>
        <source>All is well: %1 holds exactly the key.</source>
        <translation>Alles in Ordnung: %1 enthält genau den Schlüssel.</translation>
    </message>
    <message>
        <source>The key file can be used, but note:</source>
        <translation>Die Schlüsseldatei ist verwendbar, aber beachten Sie:</translation>
    </message>
    <message>
        <source>The key file does not work yet. Engines answer 403 until these problems are solved:</source>
        <translation>Die Schlüsseldatei funktioniert noch nicht. Die Suchmaschinen antworten mit 403, bis diese Probleme behoben sind:</translation>
    </message>
    <message>
        <source>The key cannot be stored: %1</source>
        <translation>Der Schlüssel kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The settings file cannot be written: %1</source>
        <translation>Die Einstellungsdatei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>IndexNow</source>
        <translation>IndexNow</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>The project&apos;s website address has no host name. Enter the full address of your website (for example https://www.example.com/) in the project details first: IndexNow keys belong to a host.</source>
        <translation>Die Website-Adresse des Projekts enthält keinen Hostnamen. Geben Sie zuerst in den Projektdetails die vollständige Adresse Ihrer Website ein (zum Beispiel https://www.example.com/): IndexNow-Schlüssel gehören zu einem Host.</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Schlüssel:</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Erzeugen</translation>
    </message>
    <message>
        <source>A new key of 32 hexadecimal characters from the system&apos;s secure random source</source>
        <translation>Ein neuer Schlüssel aus 32 Hexadezimalzeichen aus der sicheren Zufallsquelle des Systems</translation>
    </message>
    <message>
        <source>Key &amp;location:</source>
        <translation>Schlüsseldatei-A&amp;dresse:</translation>
    </message>
    <message>
        <source>optional: only for a key file other than /KEY.txt</source>
        <translation>optional: nur für eine andere Datei als /KEY.txt</translation>
    </message>
    <message>
        <source>Publish:</source>
        <translation>Veröffentlichen:</translation>
    </message>
    <message>
        <source>&amp;Save key file ...</source>
        <translation>Datei spei&amp;chern ...</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>P&amp;rüfen</translation>
    </message>
    <message>
        <source>Fetches the published key file and checks it</source>
        <translation>Ruft die veröffentlichte Schlüsseldatei ab und prüft sie</translation>
    </message>
    <message>
        <source>&amp;Pages of the site ...</source>
        <translation>Seiten der &amp;Website ...</translation>
    </message>
    <message>
        <source>The site&apos;s pages from its sitemaps, and what was sent about each</source>
        <translation>Die Seiten der Website aus ihren Sitemaps und was zu jeder gesendet wurde</translation>
    </message>
</context>
<context>
    <name>TfrmInfoFenster</name>
    <message>
        <source>Welcome to Sendora! This window contains useful tips and hints</source>
        <translation>Willkommen bei Sendora! Dieses Fenster enthält nützliche Tipps und Hinweise</translation>
    </message>
    <message>
        <source>Close the info window</source>
        <translation>Infofenster schließen</translation>
    </message>
</context>
<context>
    <name>TfrmKategorieAuswahl</name>
    <message>
        <source>Select a category</source>
        <translation>Auswahl einer Kategorie</translation>
    </message>
    <message>
        <source>Select the category that describes your website best.</source>
        <translation>Wählen Sie die Kategorie, die Ihre Website am besten beschreibt.</translation>
    </message>
    <message>
        <source>&amp;Quick search:</source>
        <translation>&amp;Schnellsuche:</translation>
    </message>
    <message>
        <source>Display category</source>
        <translation>Kategorien anzeigen</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtern</translation>
    </message>
</context>
<context>
    <name>TfrmKenndaten</name>
    <message>
        <source>Enter website&apos;s URL in field &apos;URL&apos; and click &apos;Check URL&apos; again!</source>
        <translation>Geben Sie die URL der Website in das Feld &apos;URL&apos; ein und klicken Sie erneut auf &apos;URL prüfen&apos;!</translation>
    </message>
    <message>
        <source>Data could not be retrieved!</source>
        <translation>Die Daten konnten nicht abgerufen werden!</translation>
    </message>
    <message>
        <source>Error code: %1 (%2).</source>
        <translation>Fehlercode: %1 (%2).</translation>
    </message>
    <message>
        <source>Enter details of website you wish to submit.</source>
        <comment>IDS_1</comment>
        <translation>Geben Sie die Daten der Website ein, die Sie anmelden möchten.</translation>
    </message>
    <message>
        <source>Enter your personal details. If you prefer to keep certain information private, enter &apos;---&apos; in the respective field.</source>
        <comment>IDS_2</comment>
        <translation>Geben Sie Ihre persönlichen Daten ein. Wenn Sie bestimmte Angaben nicht preisgeben möchten, geben Sie &apos;---&apos; in das jeweilige Feld ein.</translation>
    </message>
    <message>
        <source>Enter webmaster&apos;s details. If you prefer to keep certain information private, enter &apos;-&apos; in the respective field.</source>
        <comment>IDS_3</comment>
        <translation>Geben Sie die Daten des Webmasters ein. Wenn Sie bestimmte Angaben nicht preisgeben möchten, geben Sie &apos;-&apos; in das jeweilige Feld ein.</translation>
    </message>
    <message>
        <source>Enter company details. If you prefer to keep certain information private, enter &apos;---&apos; in the respective field.</source>
        <comment>IDS_4</comment>
        <translation>Geben Sie die Firmendaten ein. Wenn Sie bestimmte Angaben nicht preisgeben möchten, geben Sie &apos;---&apos; in das jeweilige Feld ein.</translation>
    </message>
    <message>
        <source>Title must be short, WITHOUT superlatives, and should contain your company name!</source>
        <comment>IDS_29</comment>
        <translation>Der Titel muss kurz sein, OHNE Superlative, und sollte Ihren Firmennamen enthalten!</translation>
    </message>
    <message>
        <source>Enter complete URL (e.g. %1).</source>
        <comment>IDS_31</comment>
        <translation>Geben Sie die vollständige URL ein (z. B. %1).</translation>
    </message>
    <message>
        <source>Enter a short description (without superlatives!) of your website (max. 60 characters).</source>
        <comment>IDS_33</comment>
        <translation>Geben Sie eine kurze Beschreibung (ohne Superlative!) Ihrer Website ein (max. 60 Zeichen).</translation>
    </message>
    <message>
        <source>Enter a detailed description of your website, without unnecessary capitalization or superlatives (max. 255 characters).</source>
        <comment>IDS_35</comment>
        <translation>Geben Sie eine ausführliche Beschreibung Ihrer Website ein, ohne unnötige Großschreibung und Superlative (max. 255 Zeichen).</translation>
    </message>
    <message>
        <source>Click button with the key icon to enter keywords.</source>
        <comment>IDS_37</comment>
        <translation>Klicken Sie auf die Schaltfläche mit dem Schlüssel, um Schlüsselwörter einzugeben.</translation>
    </message>
    <message>
        <source>Select the language of your website from the list.</source>
        <comment>IDS_39</comment>
        <translation>Wählen Sie die Sprache Ihrer Website aus der Liste.</translation>
    </message>
    <message>
        <source>From the list of site types, select the site type that describes your website best.</source>
        <comment>IDS_41</comment>
        <translation>Wählen Sie aus der Liste die Art, die Ihre Website am besten beschreibt.</translation>
    </message>
    <message>
        <source>Select the category that best describes your website from the list.</source>
        <comment>IDS_43</comment>
        <translation>Wählen Sie aus der Liste die Kategorie, die Ihre Website am besten beschreibt.</translation>
    </message>
    <message>
        <source>Enter your first name.</source>
        <comment>IDS_45</comment>
        <translation>Geben Sie Ihren Vornamen ein.</translation>
    </message>
    <message>
        <source>Enter your last name.</source>
        <comment>IDS_47</comment>
        <translation>Geben Sie Ihren Nachnamen ein.</translation>
    </message>
    <message>
        <source>Make a selection.</source>
        <comment>IDS_51</comment>
        <translation>Treffen Sie eine Auswahl.</translation>
    </message>
    <message>
        <source>Enter your title (if not applicable, enter /).</source>
        <comment>IDS_53</comment>
        <translation>Geben Sie Ihren Titel ein (falls nicht zutreffend, geben Sie / ein).</translation>
    </message>
    <message>
        <source>Enter your age.</source>
        <comment>IDS_55</comment>
        <translation>Geben Sie Ihr Alter ein.</translation>
    </message>
    <message>
        <source>Enter the first and last name of your webmaster.</source>
        <comment>IDS_57</comment>
        <translation>Geben Sie Vor- und Nachnamen Ihres Webmasters ein.</translation>
    </message>
    <message>
        <source>Enter the email address of your webmaster (e.g. %1).</source>
        <comment>IDS_59</comment>
        <translation>Geben Sie die E-Mail-Adresse Ihres Webmasters ein (z. B. %1).</translation>
    </message>
    <message>
        <source>Enter a password (min. 8 characters).</source>
        <comment>IDS_61</comment>
        <translation>Geben Sie ein Kennwort ein (mind. 8 Zeichen).</translation>
    </message>
    <message>
        <source>Enter the name of your company.</source>
        <comment>IDS_63</comment>
        <translation>Geben Sie den Namen Ihrer Firma ein.</translation>
    </message>
    <message>
        <source>Enter the public email address of your company (e.g. %1).</source>
        <comment>IDS_65</comment>
        <translation>Geben Sie die öffentliche E-Mail-Adresse Ihrer Firma ein (z. B. %1).</translation>
    </message>
    <message>
        <source>Select the country in which your website is located.</source>
        <comment>IDS_67</comment>
        <translation>Wählen Sie das Land, in dem sich Ihre Website befindet.</translation>
    </message>
    <message>
        <source>Enter your state, county or district.</source>
        <comment>IDS_69</comment>
        <translation>Geben Sie Ihr Bundesland, Ihren Kanton oder Bezirk ein.</translation>
    </message>
    <message>
        <source>Enter your address.</source>
        <comment>IDS_71</comment>
        <translation>Geben Sie Ihre Adresse ein.</translation>
    </message>
    <message>
        <source>Enter your ZIP/postal code.</source>
        <comment>IDS_73</comment>
        <translation>Geben Sie Ihre Postleitzahl ein.</translation>
    </message>
    <message>
        <source>Enter your city/town.</source>
        <comment>IDS_75</comment>
        <translation>Geben Sie Ihren Ort ein.</translation>
    </message>
    <message>
        <source>Enter the telephone number of your company.</source>
        <comment>IDS_77</comment>
        <translation>Geben Sie die Telefonnummer Ihrer Firma ein.</translation>
    </message>
    <message>
        <source>Enter the fax number of your company.</source>
        <comment>IDS_79</comment>
        <translation>Geben Sie die Faxnummer Ihrer Firma ein.</translation>
    </message>
    <message>
        <source>Enter the mobile phone number of your company.</source>
        <comment>IDS_81</comment>
        <translation>Geben Sie die Mobilnummer Ihrer Firma ein.</translation>
    </message>
    <message>
        <source>Enter the toll-free number of your company.</source>
        <comment>IDS_83</comment>
        <translation>Geben Sie die gebührenfreie Nummer Ihrer Firma ein.</translation>
    </message>
    <message>
        <source>Enter your products (max. 50 characters).</source>
        <comment>IDS_85</comment>
        <translation>Geben Sie Ihre Produkte ein (max. 50 Zeichen).</translation>
    </message>
    <message>
        <source>Enter a new, random password that you have not used yet (min. 8 characters). This password is required by certain search services to set up your user account.</source>
        <comment>IDS_62</comment>
        <translation>Geben Sie ein neues, zufälliges Kennwort ein, das Sie noch nicht verwendet haben (mind. 8 Zeichen). Einige Suchdienste verlangen dieses Kennwort, um Ihr Benutzerkonto einzurichten.</translation>
    </message>
    <message>
        <source>This field cannot be edited directly.</source>
        <translation>Dieses Feld kann nicht direkt bearbeitet werden.</translation>
    </message>
    <message>
        <source>Click button with the key icon (right of the &apos;Keywords&apos; field) to enter keywords.</source>
        <translation>Klicken Sie auf die Schaltfläche mit dem Schlüssel (rechts neben dem Feld &apos;Schlüsselwörter&apos;), um Schlüsselwörter einzugeben.</translation>
    </message>
    <message>
        <source>Enter a number between 6 and 99.</source>
        <translation>Geben Sie eine Zahl zwischen 6 und 99 ein.</translation>
    </message>
    <message>
        <source>Would you like to correct the error?</source>
        <comment>IDS_18</comment>
        <translation>Möchten Sie den Fehler berichtigen?</translation>
    </message>
    <message>
        <source>Entered URL is invalid. Enter URL in format %1.</source>
        <comment>IDS_17</comment>
        <translation>Die eingegebene URL ist ungültig. Geben Sie die URL im Format %1 ein.</translation>
    </message>
    <message>
        <source>Selecting the appropriate category is vital for a successful submission! Select a suitable category.</source>
        <translation>Die passende Kategorie ist für eine erfolgreiche Anmeldung entscheidend! Wählen Sie eine geeignete Kategorie.</translation>
    </message>
    <message>
        <source>Entered email address is invalid. Enter email address as follows: e.g. %1.</source>
        <translation>Die eingegebene E-Mail-Adresse ist ungültig. Geben Sie die E-Mail-Adresse so ein: z. B. %1.</translation>
    </message>
    <message>
        <source>Website</source>
        <comment>section</comment>
        <translation>Website</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>section</comment>
        <translation>Person</translation>
    </message>
    <message>
        <source>Webmaster</source>
        <comment>section</comment>
        <translation>Webmaster</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>section</comment>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Mrs</source>
        <translation>Frau</translation>
    </message>
    <message>
        <source>Mr</source>
        <translation>Herr</translation>
    </message>
    <message>
        <source>Website details</source>
        <translation>Daten der Website</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Persönliche Daten</translation>
    </message>
    <message>
        <source>Webmaster details</source>
        <translation>Daten des Webmasters</translation>
    </message>
    <message>
        <source>Company details</source>
        <translation>Firmendaten</translation>
    </message>
    <message>
        <source>Enter website details.</source>
        <translation>Daten der Website eingeben.</translation>
    </message>
    <message>
        <source>Enter personal details.</source>
        <translation>Persönliche Daten eingeben.</translation>
    </message>
    <message>
        <source>Enter webmaster details.</source>
        <translation>Daten des Webmasters eingeben.</translation>
    </message>
    <message>
        <source>Enter company details.</source>
        <translation>Firmendaten eingeben.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Description (short):</source>
        <translation>Beschreibung (kurz):</translation>
    </message>
    <message>
        <source>Description (long):</source>
        <translation>Beschreibung (lang):</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Schlüsselwörter:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Site t&amp;ype:</source>
        <translation>&amp;Art der Website:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Vorname:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nachname:</translation>
    </message>
    <message>
        <source>Salutation:</source>
        <translation>Anrede:</translation>
    </message>
    <message>
        <source>Title:</source>
        <comment>person</comment>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Alter:</translation>
    </message>
    <message>
        <source>Last &amp;&amp; first name:</source>
        <translation>Nach- &amp;&amp; Vorname:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Kennwort:</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Firma:</translation>
    </message>
    <message>
        <source>General email:</source>
        <translation>Allgemeine E-Mail:</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>State/county:</source>
        <translation>Bundesland/Kanton:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Postal code:</source>
        <translation>Postleitzahl:</translation>
    </message>
    <message>
        <source>City/town:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Mobil:</translation>
    </message>
    <message>
        <source>Toll-free:</source>
        <translation>Gebührenfrei:</translation>
    </message>
    <message>
        <source>Products:</source>
        <translation>Produkte:</translation>
    </message>
    <message>
        <source>Enter your website&apos;s title.</source>
        <translation>Geben Sie den Titel Ihrer Website ein.</translation>
    </message>
    <message>
        <source>Enter your website&apos;s URL.</source>
        <translation>Geben Sie die URL Ihrer Website ein.</translation>
    </message>
    <message>
        <source>Enter short description of your website.</source>
        <translation>Geben Sie eine kurze Beschreibung Ihrer Website ein.</translation>
    </message>
    <message>
        <source>Enter detailed description of your website.</source>
        <translation>Geben Sie eine ausführliche Beschreibung Ihrer Website ein.</translation>
    </message>
    <message>
        <source>Click on the key icon to enter the keywords.</source>
        <translation>Klicken Sie auf den Schlüssel, um die Schlüsselwörter einzugeben.</translation>
    </message>
    <message>
        <source>Select the language of your website.</source>
        <translation>Wählen Sie die Sprache Ihrer Website.</translation>
    </message>
    <message>
        <source>Enter site type of your website.</source>
        <translation>Geben Sie die Art Ihrer Website an.</translation>
    </message>
    <message>
        <source>Click button to select a category.</source>
        <translation>Klicken Sie auf die Schaltfläche, um eine Kategorie zu wählen.</translation>
    </message>
    <message>
        <source>Enter your first name.</source>
        <comment>hint</comment>
        <translation>Geben Sie Ihren Vornamen ein.</translation>
    </message>
    <message>
        <source>Enter your last name.</source>
        <comment>hint</comment>
        <translation>Geben Sie Ihren Nachnamen ein.</translation>
    </message>
    <message>
        <source>Select a salutation.</source>
        <translation>Wählen Sie eine Anrede.</translation>
    </message>
    <message>
        <source>Enter your title or &quot;-&quot;.</source>
        <translation>Geben Sie Ihren Titel oder &quot;-&quot; ein.</translation>
    </message>
    <message>
        <source>Enter webmaster&apos;s first and last name.</source>
        <translation>Geben Sie Vor- und Nachnamen des Webmasters ein.</translation>
    </message>
    <message>
        <source>Enter webmaster&apos;s email address.</source>
        <translation>Geben Sie die E-Mail-Adresse des Webmasters ein.</translation>
    </message>
    <message>
        <source>Enter a password used to create accounts for some search services.</source>
        <translation>Geben Sie ein Kennwort ein, mit dem bei einigen Suchdiensten Konten angelegt werden.</translation>
    </message>
    <message>
        <source>Enter company name.</source>
        <translation>Geben Sie den Firmennamen ein.</translation>
    </message>
    <message>
        <source>Enter general (company) email address.</source>
        <translation>Geben Sie die allgemeine E-Mail-Adresse (der Firma) ein.</translation>
    </message>
    <message>
        <source>Select a country.</source>
        <translation>Wählen Sie ein Land.</translation>
    </message>
    <message>
        <source>Enter state/county.</source>
        <translation>Geben Sie Bundesland/Kanton ein.</translation>
    </message>
    <message>
        <source>Enter address.</source>
        <translation>Geben Sie die Adresse ein.</translation>
    </message>
    <message>
        <source>Enter ZIP/postal code.</source>
        <translation>Geben Sie die Postleitzahl ein.</translation>
    </message>
    <message>
        <source>Enter your city/town.</source>
        <comment>hint</comment>
        <translation>Geben Sie Ihren Ort ein.</translation>
    </message>
    <message>
        <source>Enter telephone number.</source>
        <translation>Geben Sie die Telefonnummer ein.</translation>
    </message>
    <message>
        <source>Enter fax number.</source>
        <translation>Geben Sie die Faxnummer ein.</translation>
    </message>
    <message>
        <source>Enter mobile phone number.</source>
        <translation>Geben Sie die Mobilnummer ein.</translation>
    </message>
    <message>
        <source>Enter toll-free service number.</source>
        <translation>Geben Sie die gebührenfreie Servicenummer ein.</translation>
    </message>
    <message>
        <source>Enter some of your products.</source>
        <translation>Geben Sie einige Ihrer Produkte ein.</translation>
    </message>
    <message>
        <source>Site &amp;Checker</source>
        <translation>Site-&amp;Checker</translation>
    </message>
    <message>
        <source>Checks your website prior to submission to guarantee it is error-free.</source>
        <translation>Prüft Ihre Website vor der Anmeldung, damit sie fehlerfrei ist.</translation>
    </message>
    <message>
        <source>Click here to enter the keywords.</source>
        <translation>Klicken Sie hier, um die Schlüsselwörter einzugeben.</translation>
    </message>
    <message>
        <source>Keywords</source>
        <comment>button</comment>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Click here for Help.</source>
        <translation>Klicken Sie hier, um die Hilfe aufzurufen.</translation>
    </message>
    <message>
        <source>Today&apos;s checks</source>
        <translation>Heutige Prüfungen</translation>
    </message>
    <message>
        <source>Please wait. The page is being checked.</source>
        <translation>Bitte warten. Die Seite wird geprüft.</translation>
    </message>
</context>
<context>
    <name>TfrmKeywords</name>
    <message>
        <source>The clipboard contains no text but graphics, etc.! The command can therefore not be executed. Copy text to clipboard and try again.</source>
        <translation>Die Zwischenablage enthält keinen Text, sondern Grafiken o. Ä.! Der Befehl kann daher nicht ausgeführt werden. Kopieren Sie Text in die Zwischenablage und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The clipboard contains more than 1024 characters. Only the first 1024 characters are being used. Keywords should not exceed 255 characters!</source>
        <translation>Die Zwischenablage enthält mehr als 1024 Zeichen. Es werden nur die ersten 1024 Zeichen verwendet. Suchbegriffe sollten 255 Zeichen nicht überschreiten!</translation>
    </message>
    <message>
        <source>Clipboard empty!</source>
        <translation>Zwischenablage leer!</translation>
    </message>
    <message>
        <source>Type in keywords for directories. NOTE: keywords for search engines are defined through meta tags.</source>
        <comment>IDS_4</comment>
        <translation>Geben Sie die Keywords für Verzeichnisse ein. HINWEIS: Keywords für Suchmaschinen werden über Meta-Tags festgelegt.</translation>
    </message>
    <message>
        <source>Keywords for directories</source>
        <translation>Keywords für Verzeichnisse</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>&amp;Zwischenablage</translation>
    </message>
    <message>
        <source>The entered keywords are only used by some &lt;font color=&quot;red&quot;&gt;directories&lt;/font&gt;. As directories accept no or only few keywords, 5-10 entries suffice. For &lt;font color=&quot;red&quot;&gt;search engines&lt;/font&gt;, you &lt;u&gt;have to&lt;/u&gt; enter keywords via the &lt;font color=&quot;red&quot;&gt;meta tags&lt;/font&gt;!</source>
        <translation>Die eingegebenen Keywords werden nur von einigen &lt;font color=&quot;red&quot;&gt;Verzeichnissen&lt;/font&gt; verwendet. Da Verzeichnisse keine oder nur wenige Keywords annehmen, genügen 5-10 Einträge. Für &lt;font color=&quot;red&quot;&gt;Suchmaschinen&lt;/font&gt; &lt;u&gt;müssen&lt;/u&gt; Sie die Keywords über die &lt;font color=&quot;red&quot;&gt;Meta-Tags&lt;/font&gt; eingeben!</translation>
    </message>
</context>
<context>
    <name>TfrmMTExplorer</name>
    <message>
        <source>Source and target file must not be identical!</source>
        <translation>Quell- und Zieldatei dürfen nicht identisch sein!</translation>
    </message>
    <message>
        <source>Insert meta tags</source>
        <translation>Meta-Tags einfügen</translation>
    </message>
    <message>
        <source>Meta Tag Generator enables you to paste meta tags into existing HTML files with a few mouse clicks.</source>
        <translation>Mit dem Meta-Tag-Generator fügen Sie Meta-Tags mit wenigen Mausklicks in vorhandene HTML-Dateien ein.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Selection of source files</source>
        <translation>Auswahl der Quelldateien</translation>
    </message>
    <message>
        <source>Select meta tag source.</source>
        <translation>Wählen Sie die Quelle der Meta-Tags.</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>&amp;Explorer</translation>
    </message>
    <message>
        <source>&amp;Project files</source>
        <translation>&amp;Projektdateien</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Select directory containing the HTML file(s) in which you wish to insert meta tags.</source>
        <translation>Wählen Sie das Verzeichnis mit den HTML-Dateien, in die Sie Meta-Tags einfügen möchten.</translation>
    </message>
</context>
<context>
    <name>TfrmManuelleAnmeldungAuswahl</name>
    <message>
        <source>Selection of displayed search services</source>
        <comment>IDS_Caption</comment>
        <translation>Auswahl der angezeigten Suchdienste</translation>
    </message>
    <message>
        <source>Define the search services to be displayed in the Submission assistant</source>
        <comment>IDS_lblTitel</comment>
        <translation>Legen Sie fest, welche Suchdienste im Anmelde-Assistenten angezeigt werden</translation>
    </message>
    <message>
        <source>If you wish to submit your website manually to all search services (including search services that support automatic submission), select &quot;All search services&quot;.</source>
        <comment>IDS_lblAlle</comment>
        <translation>Wenn Sie Ihre Website bei allen Suchdiensten manuell anmelden möchten (auch bei Suchdiensten mit automatischer Anmeldung), wählen Sie „Alle Suchdienste“.</translation>
    </message>
    <message>
        <source>List search services</source>
        <comment>IDS_rgSDAuswahl</comment>
        <translation>Suchdienste auflisten</translation>
    </message>
    <message>
        <source>All &amp;search services (&quot;Manual&quot; and &quot;Automatic&quot;)</source>
        <comment>IDS_rgSDAuswahl0</comment>
        <translation>Alle &amp;Suchdienste („Manuell“ und „Automatisch“)</translation>
    </message>
    <message>
        <source>&amp;Only search services without automatic submission</source>
        <comment>IDS_rgSDAuswahl1</comment>
        <translation>&amp;Nur Suchdienste ohne automatische Anmeldung</translation>
    </message>
    <message>
        <source>Activate &quot;Filter&quot; or &quot;Selection&quot; to narrow the search services for submission. </source>
        <comment>IDS_lblEinschraenken</comment>
        <translation>Aktivieren Sie „Filter“ oder „Auswahl“, um die Suchdienste für die Anmeldung einzuschränken. </translation>
    </message>
    <message>
        <source>Filter and selection</source>
        <comment>IDS_gbFilterAuswahl</comment>
        <translation>Filter und Auswahl</translation>
    </message>
    <message>
        <source>Apply &amp;filter</source>
        <comment>IDS_chkbFilterBeruecksichtigen</comment>
        <translation>&amp;Filter berücksichtigen</translation>
    </message>
    <message>
        <source>Only s&amp;elected search services</source>
        <comment>IDS_chkbNurMarkierteSD</comment>
        <translation>Nur &amp;markierte Suchdienste</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_btnWeiter</comment>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>IDS_btnAbbrechen</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_btnHilfe</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Number of matching records: %1 (of which %2 manual and %3 automatic)</source>
        <comment>IDS_2</comment>
        <translation>Anz. passender Datensätze: %1 (davon %2 manuell und %3 automatisch)</translation>
    </message>
    <message>
        <source>Select search services for manual submission.</source>
        <comment>IDS_5</comment>
        <translation>Wählen Sie die Suchdienste für die manuelle Anmeldung.</translation>
    </message>
    <message>
        <source>None of the search engines matches your filter criteria. The submission assistant can therefore not be started.</source>
        <comment>IDS_3</comment>
        <translation>Keiner der Suchdienste entspricht Ihren Filterkriterien. Der Anmelde-Assistent kann daher nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; and modify filter criteria, or change options for selection in this dialog.</source>
        <comment>IDS_4</comment>
        <translation>Klicken Sie auf &apos;Abbrechen&apos; und ändern Sie die Filterkriterien, oder ändern Sie die Optionen für die Auswahl in diesem Dialog.</translation>
    </message>
</context>
<context>
    <name>TfrmMetaTagGenerator</name>
    <message>
        <source>Educational</source>
        <translation>Bildung</translation>
    </message>
    <message>
        <source>Commercial</source>
        <translation>Kommerziell</translation>
    </message>
    <message>
        <source>Government/authorities</source>
        <translation>Regierung/Behörden</translation>
    </message>
    <message>
        <source>Non-profit</source>
        <translation>Gemeinnützig</translation>
    </message>
    <message>
        <source>Private homepage</source>
        <translation>Private Homepage</translation>
    </message>
    <message>
        <source>Overwrite current meta tags?</source>
        <translation>Aktuelle Meta-Tags überschreiben?</translation>
    </message>
    <message>
        <source>No data could be imported as you have not entered the respective website details. Would you like to enter the missing website details now?</source>
        <translation>Es konnten keine Daten importiert werden, da Sie die entsprechenden Website-Daten nicht eingegeben haben. Möchten Sie die fehlenden Website-Daten jetzt eingeben?</translation>
    </message>
</context>
<context>
    <name>TfrmMetaTags</name>
    <message>
        <source>Meta tag files|*.mtg|All files|*.*</source>
        <translation>Meta-Tag-Dateien|*.mtg|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Save meta tags to file</source>
        <translation>Meta-Tags in Datei speichern</translation>
    </message>
    <message>
        <source>Load meta tag file</source>
        <translation>Meta-Tag-Datei laden</translation>
    </message>
    <message>
        <source>Load website details file</source>
        <translation>Kenndatendatei laden</translation>
    </message>
    <message>
        <source>Site details files|*.sit|All files|*.*</source>
        <translation>Kenndatendateien|*.sit|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Read meta tags from local HTML file</source>
        <translation>Meta-Tags aus lokaler HTML-Datei lesen</translation>
    </message>
    <message>
        <source>HTML files|*.htm *.html|All files|*.*</source>
        <translation>HTML-Dateien|*.htm *.html|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Please ensure that you are connected to the Internet.</source>
        <comment>IDS_5</comment>
        <translation>Bitte stellen Sie sicher, dass Sie mit dem Internet verbunden sind.</translation>
    </message>
    <message>
        <source>Error code: %1 (%2).</source>
        <comment>IDS_6</comment>
        <translation>Fehlercode: %1 (%2).</translation>
    </message>
    <message>
        <source>Index, follow all links</source>
        <translation>Indizieren, allen Links folgen</translation>
    </message>
    <message>
        <source>Index, do not follow links</source>
        <translation>Indizieren, Links nicht folgen</translation>
    </message>
    <message>
        <source>Do not index, follow all links</source>
        <translation>Nicht indizieren, allen Links folgen</translation>
    </message>
    <message>
        <source>Do not index, do not follow links</source>
        <translation>Nicht indizieren, Links nicht folgen</translation>
    </message>
    <message>
        <source>Educational</source>
        <translation>Bildungseinrichtung</translation>
    </message>
    <message>
        <source>Commercial</source>
        <translation>Kommerzielle Organisation</translation>
    </message>
    <message>
        <source>Non-profit</source>
        <translation>Nicht Gewinnorientiert</translation>
    </message>
    <message>
        <source>Private homepage</source>
        <translation>Private Homepage</translation>
    </message>
    <message>
        <source>Government/authorities</source>
        <translation>Regierung/Behörden</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Advertisement/small advertisement</source>
        <translation>Anzeige/Kleinanzeige</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Berichte/Reportagen</translation>
    </message>
    <message>
        <source>Pictures/photos</source>
        <translation>Bilder/Fotos</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Buch</translation>
    </message>
    <message>
        <source>E-mail archive</source>
        <translation>E-Mail-Archiv</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Research report</source>
        <translation>Forschungsbericht</translation>
    </message>
    <message>
        <source>HTML form</source>
        <translation>HTML-Formular</translation>
    </message>
    <message>
        <source>Map/drawing</source>
        <translation>Karten/Pläne</translation>
    </message>
    <message>
        <source>Catalogue/directory</source>
        <translation>Katalog/Verzeichnis</translation>
    </message>
    <message>
        <source>Link list</source>
        <translation>Link-Liste</translation>
    </message>
    <message>
        <source>Private homepage</source>
        <comment>second</comment>
        <translation>Private Homepage</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Produktinfo</translation>
    </message>
    <message>
        <source>Software download</source>
        <translation>Software-Download</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Erwachsene</translation>
    </message>
    <message>
        <source>Advanced users</source>
        <translation>Fortgeschrittene Benutzer</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Apprentices</source>
        <translation>Lehrlinge</translation>
    </message>
    <message>
        <source>Beginners</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Experts</source>
        <translation>Experten</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Fans</translation>
    </message>
    <message>
        <source>Men</source>
        <translation>Männer</translation>
    </message>
    <message>
        <source>Professionals</source>
        <translation>Profis</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Studenten</translation>
    </message>
    <message>
        <source>Women</source>
        <translation>Frauen</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>Jugendliche</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save meta tags to mtg file</source>
        <translation>Meta-Tags in mtg-Datei speichern</translation>
    </message>
    <message>
        <source>L&amp;oad</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source>Load meta tags from mtg file</source>
        <translation>Meta-Tags aus mtg-Datei laden</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Import meta tags from various sources</source>
        <translation>Meta-Tags aus verschiedenen Quellen importieren</translation>
    </message>
    <message>
        <source>G&amp;enerate</source>
        <translation>&amp;Generieren</translation>
    </message>
    <message>
        <source>Generates meta tags from entered data to include in HTML file(s).</source>
        <translation>Erzeugt aus den eingegebenen Daten Meta-Tags zum Einfügen in HTML-Dateien.</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>Ein&amp;fügen</translation>
    </message>
    <message>
        <source>Starts Meta Tag Explorer which allows pasting of meta tags into HTML files</source>
        <translation>Startet den Meta-Tag-Explorer, mit dem Sie Meta-Tags in HTML-Dateien einfügen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Click here for Help.</source>
        <translation>Klicken Sie hier für die Hilfe.</translation>
    </message>
    <message>
        <source>Meta Tag Generator</source>
        <translation>Meta-Tag-Generator</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>A&amp;uthor:</source>
        <translation>&amp;Autor:</translation>
    </message>
    <message>
        <source>Pu&amp;blisher:</source>
        <translation>He&amp;rausgeber:</translation>
    </message>
    <message>
        <source>&amp;Copyright:</source>
        <translation>&amp;Copyright:</translation>
    </message>
    <message>
        <source>T&amp;opic:</source>
        <translation>&amp;Thema:</translation>
    </message>
    <message>
        <source>&amp;Keywords:</source>
        <translation>S&amp;uchbegriffe:</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>&amp;Beschreibung:</translation>
    </message>
    <message>
        <source>Page-t&amp;ype:</source>
        <translation>Seitent&amp;yp:</translation>
    </message>
    <message>
        <source>&amp;Indexing:</source>
        <translation>&amp;Indizierung:</translation>
    </message>
    <message>
        <source>Audie&amp;nce:</source>
        <translation>&amp;Zielgruppe:</translation>
    </message>
    <message>
        <source>Expires (valid until)</source>
        <translation>Verfällt (gültig bis)</translation>
    </message>
    <message>
        <source>Ne&amp;ver</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>I&amp;mmediately</source>
        <comment>expires</comment>
        <translation>S&amp;ofort</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>expires</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Meta Tag Generator enables you to generate meta tags from your website details and paste them into your HTML files.</source>
        <translation>Mit dem Meta-Tag-Generator erzeugen Sie Meta-Tags aus Ihren Website-Daten und fügen sie in Ihre HTML-Dateien ein.</translation>
    </message>
</context>
<context>
    <name>TfrmMetaTagsImportieren</name>
    <message>
        <source>Import meta tags</source>
        <translation>Meta-Tags importieren</translation>
    </message>
    <message>
        <source>Import existing meta tags online or from local documents.</source>
        <comment>IDS_1</comment>
        <translation>Vorhandene Meta-Tags online oder aus lokalen Dokumenten importieren.</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Quelle wählen</translation>
    </message>
    <message>
        <source>Current &amp;details</source>
        <translation>Aktuelle &amp;Kenndaten</translation>
    </message>
    <message>
        <source>Details &amp;file</source>
        <translation>Kenndaten&amp;datei</translation>
    </message>
    <message>
        <source>&amp;Local HTML document</source>
        <translation>&amp;Lokales HTML-Dokument</translation>
    </message>
    <message>
        <source>Online &amp;URL</source>
        <translation>Online-&amp;URL</translation>
    </message>
</context>
<context>
    <name>TfrmOpenURLDlg</name>
    <message>
        <source>Type in URL.</source>
        <comment>IDS_1</comment>
        <translation>Geben Sie die URL ein.</translation>
    </message>
    <message>
        <source>Read URL</source>
        <translation>URL einlesen</translation>
    </message>
    <message>
        <source>&amp;URL to be read:</source>
        <translation>&amp;Einzulesende URL:</translation>
    </message>
</context>
<context>
    <name>TfrmPages</name>
    <message>
        <source>The page store %1 cannot be opened: %2</source>
        <translation>Der Seitenspeicher %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>%1 pages: %2 new, %3 changed, %4 failed, %5 gone, %6 unchanged</source>
        <translation>%1 Seiten: %2 neu, %3 geändert, %4 fehlgeschlagen, %5 entfernt, %6 unverändert</translation>
    </message>
    <message>
        <source>(the project has no web address)</source>
        <translation>(das Projekt hat keine Webadresse)</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lese %1 ...</translation>
    </message>
    <message>
        <source>Reading the sitemaps of %1 ...</source>
        <translation>Lese die Sitemaps von %1 ...</translation>
    </message>
    <message>
        <source>Nothing was read: %1</source>
        <translation>Nichts wurde gelesen: %1</translation>
    </message>
    <message>
        <source>The service database is not open: the IndexNow service to send to is not known.</source>
        <translation>Die Suchdienst-Datenbank ist nicht geöffnet: Der IndexNow-Dienst, an den gesendet wird, ist nicht bekannt.</translation>
    </message>
    <message>
        <source>The service database has no IndexNow service to send the pages to.</source>
        <translation>Die Suchdienst-Datenbank hat keinen IndexNow-Dienst, an den die Seiten gesendet werden könnten.</translation>
    </message>
    <message>
        <source>No page failed.</source>
        <translation>Keine Seite ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>No page to send: nothing changed since the last submission.</source>
        <translation>Keine Seite zu senden: Seit der letzten Anmeldung hat sich nichts geändert.</translation>
    </message>
    <message>
        <source>No reply; trying once more.</source>
        <translation>Keine Antwort; noch ein Versuch.</translation>
    </message>
    <message>
        <source>The engine answers %1; trying again in %2 s.</source>
        <translation>Die Suchmaschine antwortet %1; neuer Versuch in %2 s.</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n pages to %1 ...</source>
        <translation>
            <numerusform>Sende %n Seite an %1 ...</numerusform>
            <numerusform>Sende %n Seiten an %1 ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Angehalten.</translation>
    </message>
    <message>
        <source>The page store cannot be written: %1</source>
        <translation>Der Seitenspeicher kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Halte an ...</translation>
    </message>
    <message>
        <source>Pages of the site</source>
        <translation>Seiten der Website</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Alle Seiten</translation>
    </message>
    <message>
        <source>&amp;Read sitemaps</source>
        <translation>Sitemaps &amp;lesen</translation>
    </message>
    <message>
        <source>Reads the site&apos;s sitemaps (from robots.txt, else /sitemap.xml), sitemap indexes and feeds</source>
        <translation>Liest die Sitemaps der Website (aus robots.txt, sonst /sitemap.xml), Sitemap-Indizes und Feeds</translation>
    </message>
    <message>
        <source>&amp;Submit changed pages</source>
        <translation>Geänderte Seiten &amp;senden</translation>
    </message>
    <message>
        <source>Sends the new, changed and gone pages to the ticked IndexNow service</source>
        <translation>Sendet die neuen, geänderten und entfernten Seiten an den angekreuzten IndexNow-Dienst</translation>
    </message>
    <message>
        <source>Retry f&amp;ailed</source>
        <translation>Fehlgeschlagene &amp;wiederholen</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>&amp;Anhalten</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
</context>
<context>
    <name>TfrmSdDialogfeld</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>TfrmSendData</name>
    <message>
        <source>Submit</source>
        <comment>IDS_Caption</comment>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Thread %1 deactivated</source>
        <comment>IDS_12</comment>
        <translation>Thread %1 deaktiviert</translation>
    </message>
    <message>
        <source>Thread %1 ready</source>
        <comment>IDS_13</comment>
        <translation>Thread %1 bereit</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>IDS_2</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <comment>IDS_1</comment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>IDS_Exit</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_Help</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Activated threads:</source>
        <comment>IDS_Panel1</comment>
        <translation>Aktivierte Threads:</translation>
    </message>
    <message>
        <source>Active threads: %1</source>
        <comment>IDS_10</comment>
        <translation>Aktive Threads: %1</translation>
    </message>
    <message>
        <source>Simultaneous threads:</source>
        <comment>IDS_Panel2</comment>
        <translation>Gleichzeitige Threads:</translation>
    </message>
    <message>
        <source>Simultaneous threads: %1</source>
        <comment>IDS_11</comment>
        <translation>Gleichzeitige Threads: %1</translation>
    </message>
    <message>
        <source>Last message:</source>
        <comment>IDS_Panel3</comment>
        <translation>Letzte Meldung:</translation>
    </message>
    <message>
        <source>Last message: %1</source>
        <comment>IDS_7</comment>
        <translation>Letzte Meldung: %1</translation>
    </message>
    <message>
        <source>Start automatic submission of your website to the selected services.</source>
        <comment>IDS_14</comment>
        <translation>Automatische Anmeldung Ihrer Website bei den ausgewählten Suchdiensten starten.</translation>
    </message>
    <message>
        <source>Successful submissions:</source>
        <comment>IDS_Erfolgreich</comment>
        <translation>Erfolgreiche Anmeldungen:</translation>
    </message>
    <message>
        <source>Failed submissions:</source>
        <comment>IDS_Fehlgeschlagen</comment>
        <translation>Fehlgeschlagene Anmeldungen:</translation>
    </message>
    <message>
        <source>Successful submissions: %1</source>
        <comment>IDS_8</comment>
        <translation>Erfolgreiche Anmeldungen: %1</translation>
    </message>
    <message>
        <source>Failed submissions: %1</source>
        <comment>IDS_9</comment>
        <translation>Fehlgeschlagene Anmeldungen: %1</translation>
    </message>
    <message>
        <source>You have activated %1 threads! Activate 1 to 24 threads. Go to &apos;Tools/Program options&apos;.)</source>
        <comment>IDS_15</comment>
        <translation>Sie haben %1 Threads aktiviert! Aktivieren Sie 1 bis 24 Threads. Gehen Sie zu &apos;Extras/Programmoptionen&apos;.)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <comment>IDS_16</comment>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>It might occur that the progress indicator does not show any progress, even if there is no problem.</source>
        <comment>IDS_3</comment>
        <translation>Es kann vorkommen, dass die Fortschrittsanzeige keinen Fortschritt zeigt, obwohl kein Problem vorliegt.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel transfer?</source>
        <comment>IDS_4</comment>
        <translation>Möchten Sie die Übertragung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>(Click &apos;YES&apos; to cancel transfer. Cancellation might take several minutes. Click &apos;Cancel&apos; again to cancel transfer immediately.)</source>
        <comment>IDS_5</comment>
        <translation>(Klicken Sie auf &apos;JA&apos;, um die Übertragung abzubrechen. Der Abbruch kann einige Minuten dauern. Klicken Sie erneut auf &apos;Abbrechen&apos;, um die Übertragung sofort abzubrechen.)</translation>
    </message>
    <message>
        <source>Transfer completed!</source>
        <comment>IDS_17</comment>
        <translation>Übertragung abgeschlossen!</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages</source>
        <translation>
            <numerusform>%1: %n Seite</numerusform>
            <numerusform>%1: %n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>Thread %1 waits %2 s after %3</source>
        <translation>Thread %1 wartet %2 s nach %3</translation>
    </message>
    <message>
        <source>Thread %1 waits %2 s (time-out)</source>
        <translation>Thread %1 wartet %2 s (Timeout)</translation>
    </message>
    <message>
        <source>Thread %1 tries again</source>
        <translation>Thread %1 versucht erneut</translation>
    </message>
</context>
<context>
    <name>TfrmSplashMain</name>
    <message>
        <source>More success for your website</source>
        <comment>IDS_Slogan</comment>
        <translation>Mehr Erfolg für Ihre Website</translation>
    </message>
    <message>
        <source>Version %1</source>
        <comment>IDS_SplashVersion</comment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TfrmStatusSetzen</name>
    <message>
        <source>Edit &quot;submitted&quot; status</source>
        <comment>IDS_Caption</comment>
        <translation>Status &quot;angemeldet&quot; bearbeiten</translation>
    </message>
    <message>
        <source>Extent of change</source>
        <comment>IDS_Umfang</comment>
        <translation>Umfang der Änderung</translation>
    </message>
    <message>
        <source>Only &amp;selected service</source>
        <comment>IDS_NurAuswahl</comment>
        <translation>Nur a&amp;usgewählter Suchdienst</translation>
    </message>
    <message>
        <source>&amp;All services</source>
        <comment>IDS_Alle</comment>
        <translation>A&amp;lle Suchdienste</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>IDS_Aktion</comment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>&amp;Delete status &quot;Submitted&quot;</source>
        <comment>IDS_Loeschen</comment>
        <translation>Status &quot;Angemeldet&quot; lö&amp;schen</translation>
    </message>
    <message>
        <source>Change status &quot;Submitted&quot; &amp;to</source>
        <comment>IDS_Aendern</comment>
        <translation>Status &quot;Angemeldet&quot; set&amp;zen auf</translation>
    </message>
</context>
<context>
    <name>TfrmStatusbericht</name>
    <message>
        <source>RTF editor enables you to edit status reports. All reports are saved in subdirectory \REPORTS.</source>
        <comment>IDS_20</comment>
        <translation>Mit dem RTF-Editor bearbeiten Sie Statusberichte. Alle Berichte werden im Unterverzeichnis \REPORTS gespeichert.</translation>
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
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>Ö&amp;ffnen ...</translation>
    </message>
    <message>
        <source>Opens existing report</source>
        <translation>Öffnet einen vorhandenen Bericht</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Saves current report</source>
        <translation>Speichert den aktuellen Bericht</translation>
    </message>
    <message>
        <source>Save &amp;as ...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Prints current report</source>
        <translation>Druckt den aktuellen Bericht</translation>
    </message>
    <message>
        <source>Print pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Macht die letzte Aktion rückgängig</translation>
    </message>
    <message>
        <source>Deletes selected text</source>
        <translation>Schneidet den markierten Text aus</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies selected text to clipboard</source>
        <translation>Kopiert den markierten Text in die Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Paste content of clipboard</source>
        <translation>Fügt den Inhalt der Zwischenablage ein</translation>
    </message>
    <message>
        <source>&amp;Font ...</source>
        <translation>&amp;Schriftart ...</translation>
    </message>
    <message>
        <source>&amp;Help topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>B</source>
        <comment>bold</comment>
        <translation>F</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>I</source>
        <comment>italic</comment>
        <translation>K</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>U</source>
        <comment>underline</comment>
        <translation>U</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Change to list mode</source>
        <translation>Wechselt in den Aufzählungsmodus</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>IDS_15</comment>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Row: %1  Column: %2</source>
        <comment>IDS_19</comment>
        <translation>Zeile: %1  Spalte: %2</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>IDS_21</comment>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Unable to open file %1. Make sure file is not in use by other program.</source>
        <comment>IDS_100</comment>
        <translation>Die Datei %1 kann nicht geöffnet werden. Stellen Sie sicher, dass sie nicht von einem anderen Programm verwendet wird.</translation>
    </message>
    <message>
        <source>Save changes in file %1?</source>
        <comment>IDS_12</comment>
        <translation>Änderungen in Datei %1 speichern?</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Bericht öffnen</translation>
    </message>
    <message>
        <source>RTF Files (*.RTF)|*.rtf|Text Files (*.TXT)|*.txt|All Files|*.*</source>
        <comment>IDS_13</comment>
        <translation>RTF-Dateien (*.RTF)|*.rtf|Textdateien (*.TXT)|*.txt|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <comment>IDS_Schreibfehler</comment>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Save report as</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>RTF Files (*.RTF)|*.rtf|Text Files (*.TXT)|*.txt|All Files|*.*</source>
        <comment>IDS_14</comment>
        <translation>RTF-Dateien (*.RTF)|*.rtf|Textdateien (*.TXT)|*.txt|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Overwrite file %1?</source>
        <comment>IDS_18</comment>
        <translation>Datei %1 überschreiben?</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
</context>
<context>
    <name>TfrmSuchdiensteAuswahl</name>
    <message>
        <source>Not available! (database error)</source>
        <comment>IDS_DatenbankFehler</comment>
        <translation>Nicht verfügbar! (Datenbankfehler)</translation>
    </message>
    <message>
        <source>Internal error: %1  - Contact our support team at %2!</source>
        <comment>IDS_InternerFehler</comment>
        <translation>Interner Fehler: %1  - Wenden Sie sich an unser Support-Team unter %2!</translation>
    </message>
    <message>
        <source>Select search services to submit your website.</source>
        <comment>IDS_HintAuswahl</comment>
        <translation>Wählen Sie die Suchdienste, bei denen Sie Ihre Website anmelden möchten.</translation>
    </message>
    <message>
        <source>Click here to start submission.</source>
        <comment>IDS_HintAnmelden</comment>
        <translation>Klicken Sie hier, um die Anmeldung zu starten.</translation>
    </message>
    <message>
        <source>S&amp;earch:</source>
        <comment>IDS_Suchen</comment>
        <translation>Su&amp;chen:</translation>
    </message>
    <message>
        <source>So&amp;rt:</source>
        <comment>IDS_Sortieren</comment>
        <translation>Sor&amp;tieren:</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <comment>IDS_ChkAuswahl</comment>
        <translation>&amp;Auswahl</translation>
    </message>
    <message>
        <source>Show only selected search services</source>
        <comment>IDS_HintChkAuswahl</comment>
        <translation>Nur ausgewählte Suchdienste anzeigen</translation>
    </message>
    <message>
        <source>F&amp;ilter</source>
        <comment>IDS_ChkFilter</comment>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Activate/deactivate filter</source>
        <comment>IDS_HintChkFilter</comment>
        <translation>Filter ein- oder ausschalten</translation>
    </message>
    <message>
        <source>Activate check box to select search service</source>
        <comment>IDS_HintGrid</comment>
        <translation>Aktivieren Sie das Kästchen, um den Suchdienst auszuwählen</translation>
    </message>
    <message>
        <source>Go to</source>
        <comment>IDS_GeheZu</comment>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Click here to open browser</source>
        <comment>IDS_HintLink</comment>
        <translation>Klicken Sie hier, um den Browser zu öffnen</translation>
    </message>
    <message>
        <source>First search service</source>
        <comment>IDS_Erster</comment>
        <translation>Erster Suchdienst</translation>
    </message>
    <message>
        <source>Previous search service</source>
        <comment>IDS_Vorheriger</comment>
        <translation>Vorheriger Suchdienst</translation>
    </message>
    <message>
        <source>Next search service</source>
        <comment>IDS_Naechster</comment>
        <translation>Nächster Suchdienst</translation>
    </message>
    <message>
        <source>Last search service</source>
        <comment>IDS_Letzter</comment>
        <translation>Letzter Suchdienst</translation>
    </message>
    <message>
        <source>Details of selected search service</source>
        <comment>IDS_MnuDetails</comment>
        <translation>Details zum ausgewählten Suchdienst</translation>
    </message>
    <message>
        <source>Flag as &quot;submitted&quot;</source>
        <comment>IDS_MnuStatusSetzen</comment>
        <translation>Als &quot;angemeldet&quot; markieren</translation>
    </message>
    <message>
        <source>Delete &quot;submitted&quot; flag</source>
        <comment>IDS_MnuStatusLoeschen</comment>
        <translation>Markierung &quot;angemeldet&quot; löschen</translation>
    </message>
    <message>
        <source>Go to homepage of this search service</source>
        <comment>IDS_MnuStartseite</comment>
        <translation>Zur Startseite dieses Suchdienstes</translation>
    </message>
    <message>
        <source>Go to &quot;Submission Page&quot; of this search service</source>
        <comment>IDS_MnuAnmeldeseite</comment>
        <translation>Zur &quot;Anmeldeseite&quot; dieses Suchdienstes</translation>
    </message>
    <message>
        <source>Select all s&amp;earch services</source>
        <comment>IDS_MnuAlleAuswaehlen</comment>
        <translation>Alle Suchdienste &amp;auswählen</translation>
    </message>
    <message>
        <source>Check all visible</source>
        <comment>IDS_MnuSichtbareMarkieren</comment>
        <translation>Alle sichtbaren markieren</translation>
    </message>
    <message>
        <source>U&amp;ndo all selections</source>
        <comment>IDS_MnuKeinenAuswaehlen</comment>
        <translation>Alle Auswahlen aufhe&amp;ben</translation>
    </message>
    <message>
        <source>Deselect visible search services</source>
        <comment>IDS_MnuSichtbareAufheben</comment>
        <translation>Auswahl der sichtbaren Suchdienste aufheben</translation>
    </message>
    <message>
        <source>&amp;Apply filter</source>
        <comment>IDS_BtnFilter</comment>
        <translation>Filter &amp;definieren</translation>
    </message>
    <message>
        <source>Sa&amp;ve selection</source>
        <comment>IDS_BtnSpeichern</comment>
        <translation>Auswahl &amp;speichern</translation>
    </message>
    <message>
        <source>L&amp;oad selection</source>
        <comment>IDS_BtnLaden</comment>
        <translation>Auswahl &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_BtnHilfe</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Automatic submission</source>
        <comment>IDS_Automatisch</comment>
        <translation>Automatische Anmeldung</translation>
    </message>
    <message>
        <source>Manual submission</source>
        <comment>IDS_Manuell</comment>
        <translation>Manuelle Anmeldung</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>IDS_SeiteAuswahl</comment>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>IDS_SeiteAnmelden</comment>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>(Default)</source>
        <comment>IDS_IdxStandard</comment>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>Not sorted</source>
        <comment>IDS_IdxNr</comment>
        <translation>Unsortiert</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>IDS_IdxName</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Ranking</source>
        <comment>IDS_IdxBewertung</comment>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>Category</source>
        <comment>IDS_IdxKategorie</comment>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Country</source>
        <comment>IDS_IdxLand</comment>
        <translation>Land</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>IDS_500</comment>
        <translation>Anz.</translation>
    </message>
    <message>
        <source>Go to start page of %1</source>
        <comment>IDS_LinkStart</comment>
        <translation>Zur Startseite von %1</translation>
    </message>
    <message>
        <source>Go to start page of selected search service</source>
        <comment>IDS_LinkStartKurz</comment>
        <translation>Zur Startseite des ausgewählten Suchdienstes</translation>
    </message>
    <message>
        <source>Go to submission at %1</source>
        <comment>IDS_LinkAnmeldung</comment>
        <translation>Zur Anmeldung bei %1</translation>
    </message>
    <message>
        <source>Go to submission page of selected search service</source>
        <comment>IDS_LinkAnmeldungKurz</comment>
        <translation>Zur Anmeldeseite des ausgewählten Suchdienstes</translation>
    </message>
    <message>
        <source>Click here to open %1 in browser</source>
        <comment>IDS_HintLinkName</comment>
        <translation>Klicken Sie hier, um %1 im Browser zu öffnen</translation>
    </message>
    <message>
        <source>No entry selected/available</source>
        <comment>IDS_KeinEintrag</comment>
        <translation>Kein Eintrag ausgewählt/vorhanden</translation>
    </message>
    <message>
        <source>You have not defined a filter. Feature is not available. No changes have been made to the displayed search services list.</source>
        <comment>IDS_KeinFilter</comment>
        <translation>Sie haben keinen Filter definiert. Die Funktion steht nicht zur Verfügung. Die angezeigte Liste der Suchdienste wurde nicht verändert.</translation>
    </message>
    <message>
        <source>Click &apos;Apply filter&apos; to define a filter!</source>
        <comment>IDS_FilterDefinieren</comment>
        <translation>Klicken Sie auf &apos;Filter definieren&apos;, um einen Filter festzulegen!</translation>
    </message>
    <message>
        <source>Search cannot be performed if display is empty.</source>
        <comment>IDS_SucheLeer</comment>
        <translation>Bei leerer Anzeige kann nicht gesucht werden.</translation>
    </message>
    <message>
        <source>Select sorting order by &apos;Name&apos; to enable this field.</source>
        <comment>IDS_SucheNurName</comment>
        <translation>Wählen Sie die Sortierung nach &apos;Name&apos;, um dieses Feld zu verwenden.</translation>
    </message>
    <message>
        <source>If you have selected sorting by &apos;Name&apos;, you can search the database for a specific search service.</source>
        <comment>IDS_InfoSuchen</comment>
        <translation>Bei Sortierung nach &apos;Name&apos; können Sie die Datenbank nach einem bestimmten Suchdienst durchsuchen.</translation>
    </message>
    <message>
        <source>Select sorting order for the display of search services.</source>
        <comment>IDS_InfoSortieren</comment>
        <translation>Wählen Sie die Reihenfolge, in der die Suchdienste angezeigt werden.</translation>
    </message>
    <message>
        <source>Check this box to display only the search services that you have selected.</source>
        <comment>IDS_InfoAuswahl</comment>
        <translation>Aktivieren Sie dieses Kästchen, um nur die ausgewählten Suchdienste anzuzeigen.</translation>
    </message>
    <message>
        <source>Check this box to display the search services that match filter criteria.</source>
        <comment>IDS_InfoFilter</comment>
        <translation>Aktivieren Sie dieses Kästchen, um die Suchdienste anzuzeigen, die den Filterkriterien entsprechen.</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>IDS_Bitte</comment>
        <translation>Bitte warten ...</translation>
    </message>
    <message>
        <source>Resorting table, please wait ...</source>
        <comment>IDS_Sortieren2</comment>
        <translation>Tabelle wird neu sortiert, bitte warten ...</translation>
    </message>
    <message>
        <source>Save search service selection</source>
        <comment>IDS_AuswahlSpeichern</comment>
        <translation>Suchdienst-Auswahl speichern</translation>
    </message>
    <message>
        <source>Search Service Selection Files|*.suc|All Files|*.*</source>
        <comment>IDS_FilterSuc</comment>
        <translation>Suchdienst-Auswahldateien|*.suc|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Saving data, please wait ...</source>
        <comment>IDS_Speichern</comment>
        <translation>Daten werden gespeichert, bitte warten ...</translation>
    </message>
    <message>
        <source>The selection could not be saved to %1:</source>
        <comment>IDS_AuswahlNichtGespeichert</comment>
        <translation>Die Auswahl konnte nicht in %1 gespeichert werden:</translation>
    </message>
    <message>
        <source>File %1 has been saved.</source>
        <comment>IDS_Gespeichert</comment>
        <translation>Die Datei %1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>A selection file holds the first %1 search services only. The ticks of the other %2 search services have not been saved.</source>
        <comment>IDS_Nur700</comment>
        <translation>Eine Auswahldatei enthält nur die ersten %1 Suchdienste. Die Häkchen der übrigen %2 Suchdienste wurden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Load search service selection</source>
        <comment>IDS_AuswahlLaden</comment>
        <translation>Suchdienst-Auswahl laden</translation>
    </message>
    <message>
        <source>Search Service selection Files|*.suc|All Files|*.*</source>
        <comment>IDS_FilterSucLaden</comment>
        <translation>Suchdienst-Auswahldateien|*.suc|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Loading file, please wait ...</source>
        <comment>IDS_Laden</comment>
        <translation>Datei wird geladen, bitte warten ...</translation>
    </message>
    <message>
        <source>File not found!</source>
        <comment>IDS_DateiNichtGefunden</comment>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>%1 is not a search service selection: such a file holds exactly %2 bytes, this one %3. No selection has been changed.</source>
        <comment>IDS_KeineAuswahlDatei</comment>
        <translation>%1 ist keine Suchdienst-Auswahl: Eine solche Datei hat genau %2 Bytes, diese %3. Es wurde keine Auswahl geändert.</translation>
    </message>
    <message>
        <source>View details of selected search service.</source>
        <comment>IDS_InfoDetails</comment>
        <translation>Details zum ausgewählten Suchdienst ansehen.</translation>
    </message>
    <message>
        <source>In this dialog box, you can set the submission status to &quot;submitted&quot; or &quot;unsubmitted&quot;.</source>
        <comment>IDS_InfoStatus</comment>
        <translation>In diesem Dialog setzen Sie den Anmeldestatus auf &quot;angemeldet&quot; oder &quot;nicht angemeldet&quot;.</translation>
    </message>
</context>
<context>
    <name>TfrmTippDesTages</name>
    <message>
        <source>Tip of the day</source>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Did you know ...</source>
        <translation>Wussten Sie schon ...</translation>
    </message>
    <message>
        <source>&amp;Show tip of the day at next program start</source>
        <translation>Tipp des Tages beim nächsten Programmstart &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Next tip</source>
        <translation>&amp;Nächster Tipp</translation>
    </message>
    <message>
        <source>File %1 could not be found. Tip of the Day cannot be displayed!</source>
        <translation>Die Datei %1 wurde nicht gefunden. Der Tipp des Tages kann nicht angezeigt werden!</translation>
    </message>
</context>
<context>
    <name>TfrmTrennzeichen</name>
    <message>
        <source>Clipboard contains no text</source>
        <comment>IDS_1</comment>
        <translation>Die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>Copy keywords from text to clipboard. You may determine, how text is separated.</source>
        <comment>IDS_2</comment>
        <translation>Keywords aus dem Text der Zwischenablage übernehmen. Sie können bestimmen, wie der Text getrennt wird.</translation>
    </message>
    <message>
        <source>Clipboard contains no text</source>
        <comment>IDS_3</comment>
        <translation>Die Zwischenablage enthält keinen Text</translation>
    </message>
    <message>
        <source>Import keywords from clipboard</source>
        <translation>Keywords aus der Zwischenablage importieren</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>&amp;comma (,)</source>
        <translation>&amp;Komma (,)</translation>
    </message>
    <message>
        <source>&amp;space</source>
        <translation>&amp;Leerzeichen</translation>
    </message>
    <message>
        <source>&amp;dot (.)</source>
        <translation>&amp;Punkt (.)</translation>
    </message>
    <message>
        <source>o&amp;ther:</source>
        <translation>&amp;Sonstiges:</translation>
    </message>
    <message>
        <source>Clipboard contents:</source>
        <translation>Inhalt der Zwischenablage:</translation>
    </message>
    <message>
        <source>Results preview</source>
        <translation>Vorschau der Ergebnisse</translation>
    </message>
</context>
<context>
    <name>TfrmUPManager</name>
    <message>
        <source>Internal error: %1  - Please contact our support team at %2!</source>
        <comment>IDS_InternalError</comment>
        <translation>Interner Fehler: %1  - Bitte wenden Sie sich an unser Support-Team unter %2!</translation>
    </message>
    <message>
        <source>Update Manager</source>
        <comment>IDS_Title</comment>
        <translation>Update-Manager</translation>
    </message>
    <message>
        <source>FTP access</source>
        <comment>IDS_Heading</comment>
        <translation>FTP-Zugang</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_Next</comment>
        <translation>&amp;Weiter &gt;</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>IDS_Exit</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>IDS_Cancel</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Update Manager ensures that your software is always up-to-date. All new versions are installed automatically.</source>
        <comment>IDS_Description</comment>
        <translation>Der Update-Manager hält Ihre Software stets auf dem neuesten Stand. Alle neuen Versionen werden automatisch installiert.</translation>
    </message>
    <message>
        <source>Would you like to terminate the update manager now?</source>
        <comment>IDS_CloseQuestion</comment>
        <translation>Möchten Sie den Update-Manager jetzt beenden?</translation>
    </message>
    <message>
        <source>Welcome to Update Manager</source>
        <comment>IDS_Page1</comment>
        <translation>Willkommen beim Update-Manager</translation>
    </message>
    <message>
        <source>View information</source>
        <comment>IDS_Page2</comment>
        <translation>Informationen abrufen</translation>
    </message>
    <message>
        <source>Select updates</source>
        <comment>IDS_Page3</comment>
        <translation>Updates auswählen</translation>
    </message>
    <message>
        <source>Processing query ...</source>
        <comment>IDS_Page4</comment>
        <translation>Anfrage wird bearbeitet ...</translation>
    </message>
    <message>
        <source>Installing updates</source>
        <comment>IDS_Page5</comment>
        <translation>Updates werden installiert</translation>
    </message>
    <message>
        <source>Update completed</source>
        <comment>IDS_Page6</comment>
        <translation>Update abgeschlossen</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_Page7</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Please wait. Program is looking for available updates.</source>
        <comment>IDS_LookingForUpdates</comment>
        <translation>Bitte warten. Das Programm sucht nach verfügbaren Updates.</translation>
    </message>
    <message>
        <source>Update Manager ensures that your software is always up-to-date.</source>
        <comment>IDS_Page1a</comment>
        <translation>Der Update-Manager hält Ihre Software stets auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>Start Update Manager to detect and install all currently available updates.</source>
        <comment>IDS_Page1b</comment>
        <translation>Starten Sie den Update-Manager, um alle derzeit verfügbaren Updates zu finden und zu installieren.</translation>
    </message>
    <message>
        <source>Click &quot;Next &gt;&quot; to start process.</source>
        <comment>IDS_Page1c</comment>
        <translation>Klicken Sie auf „Weiter &gt;“, um den Vorgang zu starten.</translation>
    </message>
    <message>
        <source>Select the update you wish to install. We recommend to always install all updates.</source>
        <comment>IDS_Page3a</comment>
        <translation>Wählen Sie das Update aus, das Sie installieren möchten. Wir empfehlen, stets alle Updates zu installieren.</translation>
    </message>
    <message>
        <source>Details:</source>
        <comment>IDS_Details</comment>
        <translation>Details:</translation>
    </message>
    <message>
        <source>Your software has been successfully updated. The following updates have been installed:</source>
        <comment>IDS_Page6a</comment>
        <translation>Ihre Software wurde erfolgreich aktualisiert. Die folgenden Updates wurden installiert:</translation>
    </message>
    <message>
        <source>Click &quot;Close&quot; to exit Update Manager.</source>
        <comment>IDS_Page6b</comment>
        <translation>Klicken Sie auf „Schließen“, um den Update-Manager zu beenden.</translation>
    </message>
    <message>
        <source>Connecting to server ...</source>
        <comment>IDS_StepConnect</comment>
        <translation>Verbindung zum Server wird hergestellt ...</translation>
    </message>
    <message>
        <source>Disconnecting ...</source>
        <comment>IDS_StepDisconnect</comment>
        <translation>Verbindung wird getrennt ...</translation>
    </message>
    <message>
        <source>Looking for available updates ...</source>
        <comment>IDS_StepLooking</comment>
        <translation>Suche nach verfügbaren Updates ...</translation>
    </message>
    <message>
        <source>Transferring updates</source>
        <comment>IDS_StepTransfer</comment>
        <translation>Updates werden übertragen</translation>
    </message>
    <message>
        <source>Required data has been found. Click &quot;Next &gt;&quot;.</source>
        <comment>IDS_LabelOK1</comment>
        <translation>Die benötigten Daten wurden gefunden. Klicken Sie auf „Weiter &gt;“.</translation>
    </message>
    <message>
        <source>Selected updates have been successfully installed. Click &quot;Next &gt;&quot;.</source>
        <comment>IDS_LabelOK2</comment>
        <translation>Die ausgewählten Updates wurden erfolgreich installiert. Klicken Sie auf „Weiter &gt;“.</translation>
    </message>
    <message>
        <source>Download not completed. Click &quot;Close&quot; to exit Update Manager.</source>
        <comment>IDS_LabelFehler</comment>
        <translation>Download nicht abgeschlossen. Klicken Sie auf „Schließen“, um den Update-Manager zu beenden.</translation>
    </message>
    <message>
        <source>Cannot retrieve version information because no home URL was provided.</source>
        <comment>IDS_NoHomeUrl</comment>
        <translation>Die Versionsinformationen können nicht abgerufen werden, da keine Home-URL angegeben wurde.</translation>
    </message>
    <message>
        <source>Connection error: </source>
        <comment>IDS_ConnectionError</comment>
        <translation>Verbindungsfehler: </translation>
    </message>
    <message>
        <source>Error code: </source>
        <comment>IDS_ErrorCode</comment>
        <translation>Fehlercode: </translation>
    </message>
    <message>
        <source>No updates available!</source>
        <comment>IDS_NoUpdates</comment>
        <translation>Keine Updates verfügbar!</translation>
    </message>
    <message>
        <source>Available updates</source>
        <comment>IDS_AvailableUpdates</comment>
        <translation>Verfügbare Updates</translation>
    </message>
    <message>
        <source>The update manager was unable to load the available update (error code: %1). This problem is most likely only temporary (e.g. update server temporarily offline, etc.).</source>
        <comment>IDS_FetchFailed</comment>
        <translation>Der Update-Manager konnte das verfügbare Update nicht laden (Fehlercode: %1). Dieses Problem ist höchstwahrscheinlich nur vorübergehend (z. B. Update-Server vorübergehend nicht erreichbar usw.).</translation>
    </message>
    <message>
        <source>Please try to download again later. If this error persists, please download the update directly from our website (%1)!</source>
        <comment>IDS_FetchFailed2</comment>
        <translation>Bitte versuchen Sie den Download später erneut. Falls der Fehler weiterhin auftritt, laden Sie das Update bitte direkt von unserer Website (%1) herunter!</translation>
    </message>
    <message>
        <source>Update manager is being terminated.</source>
        <comment>IDS_Terminated</comment>
        <translation>Der Update-Manager wird beendet.</translation>
    </message>
    <message>
        <source>Process has been terminated (error code: %1).</source>
        <comment>IDS_DownloadCancelled</comment>
        <translation>Der Vorgang wurde abgebrochen (Fehlercode: %1).</translation>
    </message>
    <message>
        <source>The update manager was unable to download the available updates (error code: %1, %2). This problem is most likely only temporary (e.g. update server temporarily offline, etc.).</source>
        <comment>IDS_DownloadFailed</comment>
        <translation>Der Update-Manager konnte die verfügbaren Updates nicht herunterladen (Fehlercode: %1, %2). Dieses Problem ist höchstwahrscheinlich nur vorübergehend (z. B. Update-Server vorübergehend nicht erreichbar usw.).</translation>
    </message>
    <message>
        <source>Please check your proxy settings and try again. If this error persists, please contact our technical support.</source>
        <comment>IDS_DownloadFailed2</comment>
        <translation>Bitte überprüfen Sie Ihre Proxy-Einstellungen und versuchen Sie es erneut. Falls der Fehler weiterhin auftritt, wenden Sie sich bitte an unseren technischen Support.</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>IDS_Progress</comment>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>New version is being downloaded</source>
        <comment>IDS_Downloading</comment>
        <translation>Die neue Version wird heruntergeladen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_ProgressCancel</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <comment>IDS_BytesReceived</comment>
        <translation>%1 von %2 Bytes empfangen.</translation>
    </message>
    <message>
        <source>The installation utility of the new version has been saved in the following directory and can be started again at any time, if required: </source>
        <comment>IDS_SetupSaved</comment>
        <translation>Das Installationsprogramm der neuen Version wurde im folgenden Verzeichnis gespeichert und kann bei Bedarf jederzeit erneut gestartet werden: </translation>
    </message>
    <message>
        <source>Installation utility cannot be started!</source>
        <comment>IDS_SetupCannotStart</comment>
        <translation>Das Installationsprogramm kann nicht gestartet werden!</translation>
    </message>
    <message>
        <source>Could not close database!</source>
        <comment>IDS_CannotClose</comment>
        <translation>Die Datenbank konnte nicht geschlossen werden!</translation>
    </message>
    <message>
        <source>Could not open database!</source>
        <comment>IDS_CannotOpen</comment>
        <translation>Die Datenbank konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>The database update has been installed successfully.</source>
        <comment>IDS_DatabaseInstalled</comment>
        <translation>Das Datenbank-Update wurde erfolgreich installiert.</translation>
    </message>
    <message>
        <source>Error during installation of the database update</source>
        <comment>IDS_DatabaseFailed</comment>
        <translation>Fehler bei der Installation des Datenbank-Updates</translation>
    </message>
    <message>
        <source>Please close %1 and copy the content of the %2 zip file to the DATA subfolder in the %3 folder.</source>
        <comment>IDS_DatabaseFailed2</comment>
        <translation>Bitte schließen Sie %1 und kopieren Sie den Inhalt der ZIP-Datei %2 in den Unterordner DATA im Ordner %3.</translation>
    </message>
    <message>
        <source>Please close %1 and copy the content of the %2 zip file to the %3 program folder.</source>
        <comment>IDS_CopyToProgramFolder</comment>
        <translation>Bitte schließen Sie %1 und kopieren Sie den Inhalt der ZIP-Datei %2 in den Programmordner %3.</translation>
    </message>
    <message>
        <source>The help file has been installed successfully.</source>
        <comment>IDS_HelpInstalled</comment>
        <translation>Die Hilfedatei wurde erfolgreich installiert.</translation>
    </message>
    <message>
        <source>Error during installation of the help update</source>
        <comment>IDS_HelpFailed</comment>
        <translation>Fehler bei der Installation des Hilfe-Updates</translation>
    </message>
    <message>
        <source>The documentation has been installed successfully.</source>
        <comment>IDS_DocuInstalled</comment>
        <translation>Die Dokumentation wurde erfolgreich installiert.</translation>
    </message>
    <message>
        <source>Error during installation of the documentation update</source>
        <comment>IDS_DocuFailed</comment>
        <translation>Fehler bei der Installation des Dokumentations-Updates</translation>
    </message>
    <message>
        <source>Update of program files successfully completed. %1 is being restarted.</source>
        <comment>IDS_ProgramInstalled</comment>
        <translation>Das Update der Programmdateien wurde erfolgreich abgeschlossen. %1 wird neu gestartet.</translation>
    </message>
    <message>
        <source>An internal error occurred during the decompressing of the files.</source>
        <comment>IDS_ProgramFailed</comment>
        <translation>Beim Entpacken der Dateien ist ein interner Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Restart %1.</source>
        <comment>IDS_Restart</comment>
        <translation>Starten Sie %1 neu.</translation>
    </message>
    <message>
        <source>Errors occurred. Please follow the instructions on the following pages.</source>
        <comment>IDS_ErrorsOccurred</comment>
        <translation>Es sind Fehler aufgetreten. Bitte folgen Sie den Anweisungen auf den folgenden Seiten.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_ErrorCaption</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Installation utility is being started. %1 is therefore being terminated. After successful installation of the new version, start program as usual via the applications menu of your desktop (%2)</source>
        <comment>IDS_SetupStarting</comment>
        <translation>Das Installationsprogramm wird gestartet. %1 wird daher beendet. Starten Sie das Programm nach erfolgreicher Installation der neuen Version wie gewohnt über das Anwendungsmenü Ihres Desktops (%2)</translation>
    </message>
    <message>
        <source>The file received has %1 bytes instead of the announced %2 bytes.</source>
        <comment>IDS_SizeMismatch</comment>
        <translation>Die empfangene Datei hat %1 Byte statt der angekündigten %2 Byte.</translation>
    </message>
    <message>
        <source>The installation of the update has been cancelled.<byte value="xd"/>The downloaded file stays in %1.</source>
        <comment>IDS_InstallCancelled</comment>
        <translation>Die Installation des Updates wurde abgebrochen.<byte value="xd"/>Die heruntergeladene Datei bleibt in %1.</translation>
    </message>
    <message>
        <source>Not all selected updates could be installed. Click &quot;Next &gt;&quot;.</source>
        <comment>IDS_LabelErrors3</comment>
        <translation>Nicht alle ausgewählten Updates konnten installiert werden. Klicken Sie auf „Weiter &gt;“.</translation>
    </message>
    <message>
        <source>Update completed with errors</source>
        <comment>IDS_Page6Errors</comment>
        <translation>Update mit Fehlern abgeschlossen</translation>
    </message>
    <message>
        <source>Not all updates could be installed. Below is what was installed and what is left to do:</source>
        <comment>IDS_Page6aErrors</comment>
        <translation>Nicht alle Updates konnten installiert werden. Hier sehen Sie, was installiert wurde und was noch zu tun ist:</translation>
    </message>
    <message>
        <source>The update of the program files could not be installed.</source>
        <comment>IDS_ProgramUpdateFailed</comment>
        <translation>Das Update der Programmdateien konnte nicht installiert werden.</translation>
    </message>
    <message>
        <source>%1 is still running in its old version. The new program file has been kept in the folder %2; please run the Update Manager again or install the complete setup.</source>
        <comment>IDS_ProgramUpdateKept</comment>
        <translation>%1 läuft weiter in der alten Version. Die neue Programmdatei wurde im Ordner %2 aufbewahrt; starten Sie den Update-Manager erneut oder installieren Sie das vollständige Setup.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <comment>IDS_Details</comment>
        <translation>Details: %1</translation>
    </message>
    <message>
        <source>The download has been discarded; nothing has been installed.</source>
        <comment>IDS_NothingInstalled</comment>
        <translation>Die Datei wurde verworfen; es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>The update server holds no signature for %1, so it cannot be shown to come from the maker.</source>
        <comment>IDS_SignatureMissing</comment>
        <translation>Der Update-Server hat keine Signatur für %1; es lässt sich daher nicht zeigen, dass die Datei vom Hersteller stammt.</translation>
    </message>
    <message>
        <source>The signature of %1 on the update server is damaged.</source>
        <comment>IDS_SignatureMalformed</comment>
        <translation>Die Signatur von %1 auf dem Update-Server ist beschädigt.</translation>
    </message>
    <message>
        <source>%1 is signed with a key that this program does not trust.</source>
        <comment>IDS_SignatureUnknownKey</comment>
        <translation>%1 ist mit einem Schlüssel signiert, dem dieses Programm nicht vertraut.</translation>
    </message>
    <message>
        <source>%1 does not match its signature: it was changed after it was signed.</source>
        <comment>IDS_SignatureMismatch</comment>
        <translation>%1 passt nicht zu seiner Signatur: Die Datei wurde nach dem Signieren verändert.</translation>
    </message>
    <message>
        <source>The signature beside %1 belongs to another file.</source>
        <comment>IDS_SignatureOtherFile</comment>
        <translation>Die Signatur neben %1 gehört zu einer anderen Datei.</translation>
    </message>
    <message>
        <source>%1 is signed as version %2, but version %3 was announced.</source>
        <comment>IDS_SignatureOtherVersion</comment>
        <translation>%1 ist als Version %2 signiert, angekündigt war aber Version %3.</translation>
    </message>
    <message>
        <source>%1 holds version %2, which is not newer than the installed version %3.</source>
        <comment>IDS_OlderThanInstalled</comment>
        <translation>%1 enthält Version %2, die nicht neuer ist als die installierte Version %3.</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified (%1). Nothing has been downloaded or installed.</source>
        <comment>IDS_CertificateRefused</comment>
        <translation>Das Zertifikat des Update-Servers konnte nicht geprüft werden (%1). Es wurde nichts heruntergeladen oder installiert.</translation>
    </message>
    <message>
        <source>The update server sent the request on to another server (%1). The update manager only talks to its own server; nothing has been downloaded or installed.</source>
        <comment>IDS_RedirectRefused</comment>
        <translation>Der Update-Server hat die Anfrage an einen anderen Server weitergeleitet (%1). Der Update-Manager spricht nur mit seinem eigenen Server; es wurde nichts heruntergeladen oder installiert.</translation>
    </message>
    <message>
        <source>%1 in the Updates folder has no signature: it was not downloaded by the update manager.</source>
        <comment>IDS_NotDownloaded</comment>
        <translation>Die Datei %1 im Ordner „Updates“ hat keine Signatur: Sie wurde nicht vom Update-Manager heruntergeladen.</translation>
    </message>
</context>
<context>
    <name>TfrmWaitDialog</name>
    <message>
        <source>&amp;Abort</source>
        <comment>IDS_Abbruch</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TodaysChecks</name>
    <message>
        <source>The sitemap declares a document type, which sitemaps must not.</source>
        <translation>Die Sitemap erklärt einen Dokumenttyp, was Sitemaps nicht dürfen.</translation>
    </message>
    <message>
        <source>The sitemap is not well-formed XML: %1 (line %2).</source>
        <translation>Die Sitemap ist kein wohlgeformtes XML: %1 (Zeile %2).</translation>
    </message>
    <message>
        <source>Redirects</source>
        <translation>Weiterleitungen</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>HSTS</source>
        <translation>HSTS</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Antwortzeit</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Seitengröße</translation>
    </message>
    <message>
        <source>Content type and character set</source>
        <translation>Inhaltstyp und Zeichensatz</translation>
    </message>
    <message>
        <source>Status of the page</source>
        <translation>Status der Seite</translation>
    </message>
    <message>
        <source>Robots meta tags</source>
        <translation>Robots-Meta-Tags</translation>
    </message>
    <message>
        <source>X-Robots-Tag header</source>
        <translation>Header X-Robots-Tag</translation>
    </message>
    <message>
        <source>robots.txt</source>
        <translation>robots.txt</translation>
    </message>
    <message>
        <source>Canonical link</source>
        <translation>Canonical-Link</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>Sitemap</translation>
    </message>
    <message>
        <source>Title width</source>
        <translation>Titelbreite</translation>
    </message>
    <message>
        <source>Description length</source>
        <translation>Länge der Beschreibung</translation>
    </message>
    <message>
        <source>H1 heading</source>
        <translation>H1-Überschrift</translation>
    </message>
    <message>
        <source>Language attribute</source>
        <translation>Sprachattribut</translation>
    </message>
    <message>
        <source>Language versions (hreflang)</source>
        <translation>Sprachversionen (hreflang)</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Viewport</translation>
    </message>
    <message>
        <source>og:title</source>
        <translation>og:title</translation>
    </message>
    <message>
        <source>og:description</source>
        <translation>og:description</translation>
    </message>
    <message>
        <source>og:image</source>
        <translation>og:image</translation>
    </message>
    <message>
        <source>og:url</source>
        <translation>og:url</translation>
    </message>
    <message>
        <source>twitter:card</source>
        <translation>twitter:card</translation>
    </message>
    <message>
        <source>JSON-LD</source>
        <translation>JSON-LD</translation>
    </message>
    <message>
        <source>Fetching</source>
        <translation>Abruf</translation>
    </message>
    <message>
        <source>Indexability</source>
        <translation>Indexierbarkeit</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>Snippet</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Structured data</source>
        <translation>Strukturierte Daten</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Nicht bestanden</translation>
    </message>
    <message>
        <source>The reply is larger than %1 KB.</source>
        <translation>Die Antwort ist größer als %1 KB.</translation>
    </message>
    <message>
        <source>The reply did not end within %1 seconds.</source>
        <translation>Die Antwort war nach %1 Sekunden nicht zu Ende.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>Die Prüfung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>No reply came.</source>
        <translation>Es kam keine Antwort.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The redirects run in a loop: %1 → %2</source>
        <translation>Die Weiterleitungen laufen im Kreis: %1 → %2</translation>
    </message>
    <message>
        <source>Make every old address redirect straight to the final page.</source>
        <translation>Leiten Sie jede alte Adresse direkt auf die endgültige Seite weiter.</translation>
    </message>
    <message>
        <source>More than %1 redirects; engines give up earlier: %2</source>
        <translation>Mehr als %1 Weiterleitungen; Suchmaschinen geben früher auf: %2</translation>
    </message>
    <message>
        <source>A redirect points to an address that is no web address: %1</source>
        <translation>Eine Weiterleitung zeigt auf eine Adresse, die keine Webadresse ist: %1</translation>
    </message>
    <message>
        <source>The page could not be fetched: %1</source>
        <translation>Die Seite konnte nicht abgerufen werden: %1</translation>
    </message>
    <message>
        <source>Check the address and that the server answers.</source>
        <translation>Prüfen Sie die Adresse und ob der Server antwortet.</translation>
    </message>
    <message>
        <source>The address answers without a redirect.</source>
        <translation>Die Adresse antwortet ohne Weiterleitung.</translation>
    </message>
    <message>
        <source>One redirect: %1</source>
        <translation>Eine Weiterleitung: %1</translation>
    </message>
    <message>
        <source>A chain of %1 redirects: %2</source>
        <translation>Eine Kette von %1 Weiterleitungen: %2</translation>
    </message>
    <message>
        <source>The page is served over HTTPS: %1</source>
        <translation>Die Seite wird über HTTPS ausgeliefert: %1</translation>
    </message>
    <message>
        <source>The page ends on an unencrypted address: %1</source>
        <translation>Die Seite endet auf einer unverschlüsselten Adresse: %1</translation>
    </message>
    <message>
        <source>Serve the site over HTTPS and redirect every http address to it.</source>
        <translation>Liefern Sie die Website über HTTPS aus und leiten Sie jede http-Adresse dorthin weiter.</translation>
    </message>
    <message>
        <source>Without HTTPS there is no HSTS.</source>
        <translation>Ohne HTTPS gibt es kein HSTS.</translation>
    </message>
    <message>
        <source>After moving to HTTPS, send the Strict-Transport-Security header.</source>
        <translation>Senden Sie nach dem Umstieg auf HTTPS den Header Strict-Transport-Security.</translation>
    </message>
    <message>
        <source>The page sends no Strict-Transport-Security header.</source>
        <translation>Die Seite sendet keinen Header Strict-Transport-Security.</translation>
    </message>
    <message>
        <source>Send &quot;Strict-Transport-Security: max-age=31536000&quot; so that browsers never use http again.</source>
        <translation>Senden Sie &quot;Strict-Transport-Security: max-age=31536000&quot;, damit Browser nie wieder http verwenden.</translation>
    </message>
    <message>
        <source>HSTS: %1</source>
        <translation>HSTS: %1</translation>
    </message>
    <message>
        <source>The page did not end within %1 seconds; only what came until then was checked.</source>
        <translation>Die Seite war nach %1 Sekunden nicht zu Ende; geprüft wurde nur, was bis dahin kam.</translation>
    </message>
    <message>
        <source>Make the server send the whole page quickly.</source>
        <translation>Sorgen Sie dafür, dass der Server die ganze Seite schnell sendet.</translation>
    </message>
    <message>
        <source>The page came in %1 ms.</source>
        <translation>Die Seite kam in %1 ms.</translation>
    </message>
    <message>
        <source>The page took %1 ms.</source>
        <translation>Die Seite brauchte %1 ms.</translation>
    </message>
    <message>
        <source>Make the server answer within a second: caching, compression, a faster host.</source>
        <translation>Der Server sollte innerhalb einer Sekunde antworten: Zwischenspeicher, Kompression, ein schnellerer Host.</translation>
    </message>
    <message>
        <source>The page is larger than %1 KB; only its beginning was checked.</source>
        <translation>Die Seite ist größer als %1 KB; nur ihr Anfang wurde geprüft.</translation>
    </message>
    <message>
        <source>Keep the HTML of a page well below 1 MB.</source>
        <translation>Halten Sie das HTML einer Seite deutlich unter 1 MB.</translation>
    </message>
    <message>
        <source>The page&apos;s HTML is %1 KB.</source>
        <translation>Das HTML der Seite hat %1 KB.</translation>
    </message>
    <message>
        <source>The reply is no HTML page (%1).</source>
        <translation>Die Antwort ist keine HTML-Seite (%1).</translation>
    </message>
    <message>
        <source>binary data</source>
        <translation>Binärdaten</translation>
    </message>
    <message>
        <source>Give the address of an HTML page.</source>
        <translation>Geben Sie die Adresse einer HTML-Seite an.</translation>
    </message>
    <message>
        <source>The server names no content type.</source>
        <translation>Der Server nennt keinen Inhaltstyp.</translation>
    </message>
    <message>
        <source>Send &quot;Content-Type: text/html; charset=utf-8&quot;.</source>
        <translation>Senden Sie &quot;Content-Type: text/html; charset=utf-8&quot;.</translation>
    </message>
    <message>
        <source>%1, but no character set is named.</source>
        <translation>%1, aber kein Zeichensatz genannt.</translation>
    </message>
    <message>
        <source>%1, character set %2.</source>
        <translation>%1, Zeichensatz %2.</translation>
    </message>
    <message>
        <source>The page answers with status %1 %2.</source>
        <translation>Die Seite antwortet mit Status %1 %2.</translation>
    </message>
    <message>
        <source>A page meant for the index answers with status 200.</source>
        <translation>Eine Seite für den Index antwortet mit Status 200.</translation>
    </message>
    <message>
        <source>A robots meta tag forbids indexing: %1.</source>
        <translation>Ein Robots-Meta-Tag verbietet die Indexierung: %1.</translation>
    </message>
    <message>
        <source>Remove &quot;noindex&quot; from the meta tags of a page that should be found.</source>
        <translation>Entfernen Sie &quot;noindex&quot; aus den Meta-Tags einer Seite, die gefunden werden soll.</translation>
    </message>
    <message>
        <source>A robots meta tag tells engines not to follow the links: %1.</source>
        <translation>Ein Robots-Meta-Tag sagt Suchmaschinen, den Links nicht zu folgen: %1.</translation>
    </message>
    <message>
        <source>Remove &quot;nofollow&quot; unless the links must not count.</source>
        <translation>Entfernen Sie &quot;nofollow&quot;, sofern die Links nicht ausdrücklich nicht zählen sollen.</translation>
    </message>
    <message>
        <source>No robots meta tag forbids indexing.</source>
        <translation>Kein Robots-Meta-Tag verbietet die Indexierung.</translation>
    </message>
    <message>
        <source>The X-Robots-Tag header forbids indexing: %1.</source>
        <translation>Der Header X-Robots-Tag verbietet die Indexierung: %1.</translation>
    </message>
    <message>
        <source>Remove &quot;noindex&quot; from the server&apos;s X-Robots-Tag header.</source>
        <translation>Entfernen Sie &quot;noindex&quot; aus dem Header X-Robots-Tag des Servers.</translation>
    </message>
    <message>
        <source>The X-Robots-Tag header tells engines not to follow the links: %1.</source>
        <translation>Der Header X-Robots-Tag sagt Suchmaschinen, den Links nicht zu folgen: %1.</translation>
    </message>
    <message>
        <source>No X-Robots-Tag header forbids indexing.</source>
        <translation>Kein Header X-Robots-Tag verbietet die Indexierung.</translation>
    </message>
    <message>
        <source>robots.txt could not be read: %1</source>
        <translation>robots.txt konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Make /robots.txt answer quickly, or answer 404 when there is none.</source>
        <translation>Lassen Sie /robots.txt schnell antworten, oder mit 404, wenn es keine gibt.</translation>
    </message>
    <message>
        <source>robots.txt answers with status %1; engines then stop crawling the site.</source>
        <translation>robots.txt antwortet mit Status %1; Suchmaschinen hören dann auf, die Website zu durchsuchen.</translation>
    </message>
    <message>
        <source>There is no robots.txt (status %1): everything may be crawled.</source>
        <translation>Es gibt keine robots.txt (Status %1): Alles darf durchsucht werden.</translation>
    </message>
    <message>
        <source>%1 (line %2: Disallow: %3)</source>
        <translation>%1 (Zeile %2: Disallow: %3)</translation>
    </message>
    <message>
        <source>The file is larger than %1 KB; engines ignore the rest, and so did this check.</source>
        <translation>Die Datei ist größer als %1 KB; Suchmaschinen ignorieren den Rest, diese Prüfung auch.</translation>
    </message>
    <message>
        <source>robots.txt forbids this page to %1.</source>
        <translation>robots.txt verbietet diese Seite für %1.</translation>
    </message>
    <message>
        <source>Change the Disallow rule in robots.txt, or add a longer Allow rule for this page.</source>
        <translation>Ändern Sie die Disallow-Regel in robots.txt oder fügen Sie eine längere Allow-Regel für diese Seite hinzu.</translation>
    </message>
    <message>
        <source>robots.txt allows this page to Googlebot, Bingbot and every other crawler.</source>
        <translation>robots.txt erlaubt diese Seite für Googlebot, Bingbot und jeden anderen Crawler.</translation>
    </message>
    <message>
        <source>Keep robots.txt below 500 KB.</source>
        <translation>Halten Sie robots.txt unter 500 KB.</translation>
    </message>
    <message>
        <source>The page names no canonical address.</source>
        <translation>Die Seite nennt keine kanonische Adresse.</translation>
    </message>
    <message>
        <source>Add &lt;link rel=&quot;canonical&quot; href=&quot;…&quot;&gt; with the page&apos;s own full address.</source>
        <translation>Fügen Sie &lt;link rel=&quot;canonical&quot; href=&quot;…&quot;&gt; mit der eigenen vollständigen Adresse der Seite hinzu.</translation>
    </message>
    <message>
        <source>The page names several canonical addresses; engines then ignore them all: %1</source>
        <translation>Die Seite nennt mehrere kanonische Adressen; Suchmaschinen ignorieren dann alle: %1</translation>
    </message>
    <message>
        <source>Keep one canonical link.</source>
        <translation>Behalten Sie einen einzigen Canonical-Link.</translation>
    </message>
    <message>
        <source>The canonical link points to this page, but with a relative address.</source>
        <translation>Der Canonical-Link zeigt auf diese Seite, aber mit einer relativen Adresse.</translation>
    </message>
    <message>
        <source>Write the canonical address in full, with https:// and the host.</source>
        <translation>Schreiben Sie die kanonische Adresse vollständig, mit https:// und dem Host.</translation>
    </message>
    <message>
        <source>The canonical link points to this page.</source>
        <translation>Der Canonical-Link zeigt auf diese Seite.</translation>
    </message>
    <message>
        <source>The canonical link points to another host: %1. Engines index that page instead.</source>
        <translation>Der Canonical-Link zeigt auf einen anderen Host: %1. Suchmaschinen indexieren stattdessen jene Seite.</translation>
    </message>
    <message>
        <source>Point the canonical link to this page unless the other page is the one to be found.</source>
        <translation>Lassen Sie den Canonical-Link auf diese Seite zeigen, außer die andere Seite soll gefunden werden.</translation>
    </message>
    <message>
        <source>The canonical link points to another page: %1. Engines index that page instead.</source>
        <translation>Der Canonical-Link zeigt auf eine andere Seite: %1. Suchmaschinen indexieren stattdessen jene Seite.</translation>
    </message>
    <message>
        <source>No sitemap could be read: %1</source>
        <translation>Keine Sitemap konnte gelesen werden: %1</translation>
    </message>
    <message>
        <source>Publish a sitemap and name it in robots.txt (&quot;Sitemap: https://…/sitemap.xml&quot;).</source>
        <translation>Veröffentlichen Sie eine Sitemap und nennen Sie sie in robots.txt (&quot;Sitemap: https://…/sitemap.xml&quot;).</translation>
    </message>
    <message>
        <source>The page is listed in the sitemap (%1).</source>
        <translation>Die Seite steht in der Sitemap (%1).</translation>
    </message>
    <message>
        <source>The page is not listed in the sitemap (%1).</source>
        <translation>Die Seite steht nicht in der Sitemap (%1).</translation>
    </message>
    <message>
        <source>List the page&apos;s final address in the sitemap.</source>
        <translation>Nehmen Sie die endgültige Adresse der Seite in die Sitemap auf.</translation>
    </message>
    <message>
        <source>The page has no title.</source>
        <translation>Die Seite hat keinen Titel.</translation>
    </message>
    <message>
        <source>Give the page a title that says what it offers.</source>
        <translation>Geben Sie der Seite einen Titel, der sagt, was sie bietet.</translation>
    </message>
    <message>
        <source>The title&apos;s width could not be measured: the font Liberation Sans is missing.</source>
        <translation>Die Titelbreite konnte nicht gemessen werden: Die Schrift Liberation Sans fehlt.</translation>
    </message>
    <message>
        <source>Install the package fonts-liberation2.</source>
        <translation>Installieren Sie das Paket fonts-liberation2.</translation>
    </message>
    <message>
        <source>The title is %1 px wide; result pages cut it at about %2 px: &quot;%3…&quot;</source>
        <translation>Der Titel ist %1 px breit; Ergebnisseiten kürzen ihn bei etwa %2 px: &quot;%3…&quot;</translation>
    </message>
    <message>
        <source>Shorten the title and put the important words first.</source>
        <translation>Kürzen Sie den Titel und stellen Sie die wichtigen Wörter an den Anfang.</translation>
    </message>
    <message>
        <source>The title is only %1 px wide.</source>
        <translation>Der Titel ist nur %1 px breit.</translation>
    </message>
    <message>
        <source>Use the room: about 50 to 60 characters describe a page well.</source>
        <translation>Nutzen Sie den Platz: Etwa 50 bis 60 Zeichen beschreiben eine Seite gut.</translation>
    </message>
    <message>
        <source>The title is %1 px wide and fits into the result line.</source>
        <translation>Der Titel ist %1 px breit und passt in die Ergebniszeile.</translation>
    </message>
    <message>
        <source>The page has no meta description.</source>
        <translation>Die Seite hat keine Meta-Beschreibung.</translation>
    </message>
    <message>
        <source>Write a description of 120 to 160 characters; engines often show it under the title.</source>
        <translation>Schreiben Sie eine Beschreibung von 120 bis 160 Zeichen; Suchmaschinen zeigen sie oft unter dem Titel.</translation>
    </message>
    <message>
        <source>The description has %1 characters; 120 to 160 fill the snippet.</source>
        <translation>Die Beschreibung hat %1 Zeichen; 120 bis 160 füllen das Snippet.</translation>
    </message>
    <message>
        <source>The description has %1 characters; engines cut it near 155.</source>
        <translation>Die Beschreibung hat %1 Zeichen; Suchmaschinen kürzen bei etwa 155.</translation>
    </message>
    <message>
        <source>The description has %1 characters.</source>
        <translation>Die Beschreibung hat %1 Zeichen.</translation>
    </message>
    <message>
        <source>The page has no H1 heading.</source>
        <translation>Die Seite hat keine H1-Überschrift.</translation>
    </message>
    <message>
        <source>Give the page one H1 heading that names its subject.</source>
        <translation>Geben Sie der Seite eine H1-Überschrift, die ihr Thema nennt.</translation>
    </message>
    <message>
        <source>The page has %1 H1 headings.</source>
        <translation>Die Seite hat %1 H1-Überschriften.</translation>
    </message>
    <message>
        <source>One H1 heading: &quot;%1&quot;</source>
        <translation>Eine H1-Überschrift: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>The html element has no lang attribute.</source>
        <translation>Das html-Element hat kein lang-Attribut.</translation>
    </message>
    <message>
        <source>Name the page&apos;s language: &lt;html lang=&quot;en&quot;&gt;.</source>
        <translation>Nennen Sie die Sprache der Seite: &lt;html lang=&quot;de&quot;&gt;.</translation>
    </message>
    <message>
        <source>The page&apos;s language is &quot;%1&quot;.</source>
        <translation>Die Sprache der Seite ist &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1 does not answer (%2)</source>
        <translation>%1 antwortet nicht (%2)</translation>
    </message>
    <message>
        <source>%1 does not point back to this page</source>
        <translation>%1 verweist nicht auf diese Seite zurück</translation>
    </message>
    <message>
        <source>The page declares no language versions.</source>
        <translation>Die Seite erklärt keine Sprachversionen.</translation>
    </message>
    <message>
        <source>Of %1 language versions: %2.</source>
        <translation>Von %1 Sprachversionen: %2.</translation>
    </message>
    <message>
        <source>Every language version must answer and list all versions, this one included.</source>
        <translation>Jede Sprachversion muss antworten und alle Versionen nennen, diese eingeschlossen.</translation>
    </message>
    <message>
        <source>%1 language versions, each answering and pointing back.</source>
        <translation>%1 Sprachversionen, jede antwortet und verweist zurück.</translation>
    </message>
    <message>
        <source>The page has no viewport meta tag; phones show it shrunk.</source>
        <translation>Die Seite hat kein Viewport-Meta-Tag; Telefone zeigen sie verkleinert.</translation>
    </message>
    <message>
        <source>Add &lt;meta name=&quot;viewport&quot; content=&quot;width=device-width, initial-scale=1&quot;&gt;.</source>
        <translation>Fügen Sie &lt;meta name=&quot;viewport&quot; content=&quot;width=device-width, initial-scale=1&quot;&gt; hinzu.</translation>
    </message>
    <message>
        <source>Viewport: %1</source>
        <translation>Viewport: %1</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 fehlt.</translation>
    </message>
    <message>
        <source>Add &lt;meta property=&quot;og:title&quot; content=&quot;…&quot;&gt; with the title to show when the page is shared.</source>
        <translation>Fügen Sie &lt;meta property=&quot;og:title&quot; content=&quot;…&quot;&gt; mit dem Titel hinzu, der beim Teilen erscheinen soll.</translation>
    </message>
    <message>
        <source>Add &lt;meta property=&quot;og:description&quot; content=&quot;…&quot;&gt; with one or two sentences.</source>
        <translation>Fügen Sie &lt;meta property=&quot;og:description&quot; content=&quot;…&quot;&gt; mit ein oder zwei Sätzen hinzu.</translation>
    </message>
    <message>
        <source>og:image is missing; shared links show no picture.</source>
        <translation>og:image fehlt; geteilte Links zeigen kein Bild.</translation>
    </message>
    <message>
        <source>Add &lt;meta property=&quot;og:image&quot; content=&quot;https://…&quot;&gt; with a picture of 1200 × 630 px.</source>
        <translation>Fügen Sie &lt;meta property=&quot;og:image&quot; content=&quot;https://…&quot;&gt; mit einem Bild von 1200 × 630 px hinzu.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be fetched (%2).</source>
        <translation>Das Bild %1 kann nicht abgerufen werden (%2).</translation>
    </message>
    <message>
        <source>Make og:image a full address of a picture that answers with status 200.</source>
        <translation>Geben Sie in og:image die vollständige Adresse eines Bildes an, das mit Status 200 antwortet.</translation>
    </message>
    <message>
        <source>The picture %1 is larger than %2 KB.</source>
        <translation>Das Bild %1 ist größer als %2 KB.</translation>
    </message>
    <message>
        <source>Use a JPEG or PNG picture below 5 MB.</source>
        <translation>Verwenden Sie ein JPEG- oder PNG-Bild unter 5 MB.</translation>
    </message>
    <message>
        <source>%1 is no picture (%2).</source>
        <translation>%1 ist kein Bild (%2).</translation>
    </message>
    <message>
        <source>%1 × %2 px, %3 KB</source>
        <translation>%1 × %2 px, %3 KB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>The picture is small (%1); it may not be shown.</source>
        <translation>Das Bild ist klein (%1); es wird womöglich nicht gezeigt.</translation>
    </message>
    <message>
        <source>Use a picture of at least 1200 × 630 px.</source>
        <translation>Verwenden Sie ein Bild von mindestens 1200 × 630 px.</translation>
    </message>
    <message>
        <source>The picture answers: %1.</source>
        <translation>Das Bild antwortet: %1.</translation>
    </message>
    <message>
        <source>Add &lt;meta property=&quot;og:url&quot; content=&quot;…&quot;&gt; with the page&apos;s canonical address.</source>
        <translation>Fügen Sie &lt;meta property=&quot;og:url&quot; content=&quot;…&quot;&gt; mit der kanonischen Adresse der Seite hinzu.</translation>
    </message>
    <message>
        <source>twitter:card is missing.</source>
        <translation>twitter:card fehlt.</translation>
    </message>
    <message>
        <source>Add &lt;meta name=&quot;twitter:card&quot; content=&quot;summary_large_image&quot;&gt;.</source>
        <translation>Fügen Sie &lt;meta name=&quot;twitter:card&quot; content=&quot;summary_large_image&quot;&gt; hinzu.</translation>
    </message>
    <message>
        <source>twitter:card &quot;%1&quot; is no known card type.</source>
        <translation>twitter:card &quot;%1&quot; ist kein bekannter Kartentyp.</translation>
    </message>
    <message>
        <source>twitter:card: %1</source>
        <translation>twitter:card: %1</translation>
    </message>
    <message>
        <source>The page holds no JSON-LD block.</source>
        <translation>Die Seite enthält keinen JSON-LD-Block.</translation>
    </message>
    <message>
        <source>Describe the page with schema.org data in a &lt;script type=&quot;application/ld+json&quot;&gt; block.</source>
        <translation>Beschreiben Sie die Seite mit schema.org-Daten in einem Block &lt;script type=&quot;application/ld+json&quot;&gt;.</translation>
    </message>
    <message>
        <source>block %1 does not parse: %2 at character %3</source>
        <translation>Block %1 lässt sich nicht lesen: %2 bei Zeichen %3</translation>
    </message>
    <message>
        <source>no @type</source>
        <translation>kein @type</translation>
    </message>
    <message>
        <source>%1 JSON-LD blocks, %2; types: %3.</source>
        <translation>%1 JSON-LD-Blöcke, %2; Typen: %3.</translation>
    </message>
    <message>
        <source>Correct the JSON of the block; engines ignore a block that does not parse.</source>
        <translation>Korrigieren Sie das JSON des Blocks; Suchmaschinen ignorieren einen Block, der sich nicht lesen lässt.</translation>
    </message>
    <message>
        <source>%1 JSON-LD blocks without @type.</source>
        <translation>%1 JSON-LD-Blöcke ohne @type.</translation>
    </message>
    <message>
        <source>Give each block the schema.org @type it describes.</source>
        <translation>Geben Sie jedem Block den schema.org-@type, den er beschreibt.</translation>
    </message>
    <message>
        <source>%1 JSON-LD blocks; types: %2.</source>
        <translation>%1 JSON-LD-Blöcke; Typen: %2.</translation>
    </message>
    <message>
        <source>The address is no web address.</source>
        <translation>Die Adresse ist keine Webadresse.</translation>
    </message>
    <message>
        <source>The page nests its elements more than %1 levels deep; only the part before was read.</source>
        <translation>Die Seite verschachtelt ihre Elemente mehr als %1 Ebenen tief; nur der Teil davor wurde gelesen.</translation>
    </message>
    <message>
        <source>Close the elements of the page; browsers flatten a tree this deep.</source>
        <translation>Schließen Sie die Elemente der Seite; Browser ebnen einen so tiefen Baum ein.</translation>
    </message>
</context>
<context>
    <name>TvtPostIt</name>
    <message>
        <source>Connection timed out (Error #10060)</source>
        <translation>Zeitüberschreitung der Verbindung (Fehler #10060)</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Verbindung auf Anforderung abgebrochen</translation>
    </message>
    <message>
        <source>The reply page cannot be stored: &quot;%1&quot; is not a valid file name.</source>
        <translation>Die Antwortseite kann nicht gespeichert werden: „%1“ ist kein gültiger Dateiname.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Der Ordner „%1“ kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The reply page &quot;%1&quot; cannot be created: %2</source>
        <translation>Die Antwortseite „%1“ kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>The property value should be in [1..%1]</source>
        <translation>Der Eigenschaftswert muss im Bereich [1..%1] liegen</translation>
    </message>
    <message>
        <source>Couldnot start, old jobs are still active! Use Stop method to interrupt.</source>
        <translation>Start nicht möglich, alte Aufträge sind noch aktiv! Unterbrechen Sie sie mit der Methode Stop.</translation>
    </message>
    <message>
        <source>The reply page &quot;%1&quot; cannot be written: %2</source>
        <translation>Die Antwortseite „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>WebEngineModule</name>
    <message>
        <source>The file %1 was not found.</source>
        <comment>IDS_ModulFehlt</comment>
        <translation>Die Datei %1 wurde nicht gefunden.</translation>
    </message>
</context>
<context>
    <name>tfrmoptionendlg</name>
    <message>
        <source>Your system settings contain no proxy settings.</source>
        <comment>IDS_KeinSystemProxy</comment>
        <translation>Ihre Systemeinstellungen enthalten keine Proxy-Einstellungen.</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <comment>IDS_SpeichernFehler</comment>
        <translation>Die Optionen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>IDS_Caption</comment>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Gen&amp;eral</source>
        <comment>IDS_TabAllgemein</comment>
        <translation>All&amp;gemein</translation>
    </message>
    <message>
        <source>&amp;Warnings &amp;&amp; Messages</source>
        <comment>IDS_TabHinweise</comment>
        <translation>&amp;Warnungen &amp;&amp; Meldungen</translation>
    </message>
    <message>
        <source>Prox&amp;y</source>
        <comment>IDS_TabProxy</comment>
        <translation>Pro&amp;xy</translation>
    </message>
    <message>
        <source>&amp;Info window</source>
        <comment>IDS_TabInfoFenster</comment>
        <translation>&amp;Infofenster</translation>
    </message>
    <message>
        <source>&amp;Paths</source>
        <comment>IDS_TabPfade</comment>
        <translation>&amp;Pfade</translation>
    </message>
    <message>
        <source>Transfer settings</source>
        <comment>IDS_Transfer</comment>
        <translation>Übertragungseinstellungen</translation>
    </message>
    <message>
        <source>&amp;Max. number of simultaneous connections (1-24):</source>
        <comment>IDS_Threads</comment>
        <translation>&amp;Max. Anzahl gleichzeitiger Verbindungen (1-24):</translation>
    </message>
    <message>
        <source>Time-out in seconds:</source>
        <comment>IDS_TimeOut</comment>
        <translation>Zeitüberschreitung in Sekunden:</translation>
    </message>
    <message>
        <source>Program start</source>
        <comment>IDS_Programmstart</comment>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>Display &amp;Tip of the day</source>
        <comment>IDS_TDT</comment>
        <translation>&amp;Tipp des Tages anzeigen</translation>
    </message>
    <message>
        <source>Show O&amp;ne-Minute-Wizard </source>
        <comment>IDS_Assi</comment>
        <translation>Ei&amp;n-Minuten-Assistenten anzeigen</translation>
    </message>
    <message>
        <source>Search for updates &amp;automatically</source>
        <comment>IDS_AutoUpdates</comment>
        <translation>Automatisch nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>Auto-fill</source>
        <comment>IDS_AutoFill</comment>
        <translation>Auto-Vervollständigen</translation>
    </message>
    <message>
        <source>N&amp;umber of list entries:</source>
        <comment>IDS_AnzAutoV</comment>
        <translation>Anzahl der &amp;Listeneinträge:</translation>
    </message>
    <message>
        <source>Number of &amp;displayed drop-down entries:</source>
        <comment>IDS_DropDownAnzAutoV</comment>
        <translation>Anzahl angezeigter &amp;Dropdown-Einträge:</translation>
    </message>
    <message>
        <source>Select messages to be displayed. Messages are classified into three categories. </source>
        <comment>IDS_HinweiseText</comment>
        <translation>Wählen Sie die Meldungen aus, die angezeigt werden sollen. Die Meldungen sind in drei Gruppen eingeteilt. </translation>
    </message>
    <message>
        <source>Ac&amp;tivate all</source>
        <comment>IDS_AlleAktivieren</comment>
        <translation>Alle a&amp;ktivieren</translation>
    </message>
    <message>
        <source>De&amp;activate all</source>
        <comment>IDS_AlleDeaktivieren</comment>
        <translation>Alle &amp;deaktivieren</translation>
    </message>
    <message>
        <source>Proxy</source>
        <comment>IDS_Proxy</comment>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use proxy &amp;server</source>
        <comment>IDS_ProxyVerwenden</comment>
        <translation>Proxyserver &amp;verwenden</translation>
    </message>
    <message>
        <source>Pro&amp;xy:</source>
        <comment>IDS_ProxyServer</comment>
        <translation>Proxy-&amp;Server:</translation>
    </message>
    <message>
        <source>Proxy por&amp;t:</source>
        <comment>IDS_ProxyPort</comment>
        <translation>Proxy-Por&amp;t:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <comment>IDS_ProxyUser</comment>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>Passwor&amp;d:</source>
        <comment>IDS_ProxyKennwort</comment>
        <translation>&amp;Kennwort:</translation>
    </message>
    <message>
        <source>Use system settin&amp;gs</source>
        <comment>IDS_SystemEinstellungen</comment>
        <translation>S&amp;ystemeinstellungen verwenden</translation>
    </message>
    <message>
        <source>Info window</source>
        <comment>IDS_InfoFenster</comment>
        <translation>Infofenster</translation>
    </message>
    <message>
        <source>Show i&amp;nfo window</source>
        <comment>IDS_InfoAnzeigen</comment>
        <translation>I&amp;nfofenster anzeigen</translation>
    </message>
    <message>
        <source>Info window is &amp;mouse-sensitive</source>
        <comment>IDS_MausSensitiv</comment>
        <translation>Infofenster reagiert auf die &amp;Maus</translation>
    </message>
    <message>
        <source>Info window is &amp;focus-sensitive</source>
        <comment>IDS_FokusSensitiv</comment>
        <translation>Infofenster reagiert auf den &amp;Fokus</translation>
    </message>
    <message>
        <source>Click box to determine position of info window.</source>
        <comment>IDS_Position</comment>
        <translation>Klicken Sie auf ein Feld, um die Position des Infofensters festzulegen.</translation>
    </message>
    <message>
        <source>HTML reply pages of search engines</source>
        <comment>IDS_HTMLSeiten</comment>
        <translation>HTML-Antwortseiten der Suchdienste</translation>
    </message>
    <message>
        <source>&amp;Root directory:</source>
        <comment>IDS_StammHTML</comment>
        <translation>&amp;Stammverzeichnis:</translation>
    </message>
    <message>
        <source>RTF status report</source>
        <comment>IDS_RTFBericht</comment>
        <translation>RTF-Statusbericht</translation>
    </message>
    <message>
        <source>Roo&amp;t directory:</source>
        <comment>IDS_StammRTF</comment>
        <translation>Stamm&amp;verzeichnis:</translation>
    </message>
    <message>
        <source>Path for RTF te&amp;mplates:</source>
        <comment>IDS_Schablone</comment>
        <translation>Pfad für RTF-Vor&amp;lagen:</translation>
    </message>
    <message>
        <source>&lt;Date&gt;</source>
        <comment>IDS_Datum</comment>
        <translation>&lt;Datum&gt;</translation>
    </message>
    <message>
        <source>&lt;Projectname&gt;</source>
        <comment>IDS_Projektname</comment>
        <translation>&lt;Projektname&gt;</translation>
    </message>
    <message>
        <source>Determine program options for Sendora!</source>
        <comment>IDS_Beschreibung</comment>
        <translation>Legen Sie die Programmoptionen von Sendora! fest.</translation>
    </message>
    <message>
        <source>Hints</source>
        <comment>IDS_GruppeHinweise</comment>
        <translation>Hinweise</translation>
    </message>
    <message>
        <source>Tips</source>
        <comment>IDS_GruppeTipps</comment>
        <translation>Tipps</translation>
    </message>
    <message>
        <source>Warnings</source>
        <comment>IDS_GruppeWarnungen</comment>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Select template for RTF report</source>
        <comment>IDS_SchabloneWaehlen</comment>
        <translation>Vorlage für RTF-Bericht auswählen</translation>
    </message>
    <message>
        <source>RTF files (*.RTF)|*.RTF|Text files (*.TXT)|*.TXT|All files|*.*</source>
        <comment>IDS_SchabloneFilter</comment>
        <translation>RTF-Dateien (*.RTF)|*.RTF|Textdateien (*.TXT)|*.TXT|Alle Dateien|*.*</translation>
    </message>
    <message>
        <source>Send as an old &amp;browser (only for services that refuse Sendora)</source>
        <translation>Als alter &amp;Browser senden (nur für Dienste, die Sendora abweisen)</translation>
    </message>
    <message>
        <source>Automatic requests normally say that Sendora sends them, with the address of its home page.</source>
        <translation>Automatische Anfragen sagen sonst, dass Sendora sie sendet, mit der Adresse seiner Homepage.</translation>
    </message>
</context>
<context>
    <name>tfrmselectdirectory</name>
    <message>
        <source>Select directory</source>
        <comment>IDS_Title</comment>
        <translation>Verzeichnis auswählen</translation>
    </message>
</context>
</TS>
