<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>Quandrel</source>
        <translation>Quandrel</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Groß/Klein</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Anwendungen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Export MathML</source>
        <translation>MathML exportieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Inhalte kopieren</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Inhalte einfügen</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Bildschirm erfassen</translation>
    </message>
    <message>
        <source>Capture Current Panel</source>
        <translation>Aktuellen Bereich erfassen</translation>
    </message>
    <message>
        <source>eZettel</source>
        <translation>eZettel</translation>
    </message>
    <message>
        <source>MathML</source>
        <translation>MathML</translation>
    </message>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
    <message>
        <source>x1</source>
        <translation>x1</translation>
    </message>
    <message>
        <source>x2</source>
        <translation>x2</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Kombiniert</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Tabellenkalk.</translation>
    </message>
    <message>
        <source>Graph＆Table</source>
        <translation>Grafik＆Tabelle</translation>
    </message>
    <message>
        <source>3D Graph</source>
        <translation>3D-Grafik</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometrie</translation>
    </message>
    <message>
        <source>Picture Plot</source>
        <translation>Bildplot</translation>
    </message>
    <message>
        <source>Interactive DiffCalc</source>
        <translation>Interakt. Diff.-Rechn.</translation>
    </message>
    <message>
        <source>Conics</source>
        <translation>Kegelschnitte</translation>
    </message>
    <message>
        <source>DiffEqGraph</source>
        <translation>DGl-Grafik</translation>
    </message>
    <message>
        <source>NumSolve</source>
        <translation>Num. Lösen</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Folgen＆Reihen</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Finanzen</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Kommunikation</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Fixed-size Mode</source>
        <translation>Feste Größe</translation>
    </message>
    <message>
        <source>Resizable Mode</source>
        <translation>Größe veränderbar</translation>
    </message>
    <message>
        <source>Palettes</source>
        <translation>Paletten</translation>
    </message>
    <message>
        <source>General Math</source>
        <translation>Allg. Mathematik</translation>
    </message>
    <message>
        <source>2D Math</source>
        <translation>2D-Mathematik</translation>
    </message>
    <message>
        <source>2D Math ADV</source>
        <translation>2D-Mathematik erw.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variablen</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Mathe</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>International Characters</source>
        <translation>Internationale Zeichen</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>User Manuals</source>
        <translation>Bedienungsanleitungen</translation>
    </message>
    <message>
        <source>Quandrel Manual</source>
        <translation>Quandrel-Handbuch</translation>
    </message>
    <message>
        <source>Quandrel App Manual</source>
        <translation>Quandrel-App-Handbuch</translation>
    </message>
    <message>
        <source>About This App</source>
        <translation>Über diese App</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Terms Of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>OSS License</source>
        <translation>OSS-Lizenz</translation>
    </message>
    <message>
        <source>Support Site</source>
        <translation>Support-Website</translation>
    </message>
    <message>
        <source>KORAX Worldwide Education Website</source>
        <translation>KORAX Bildungs-Website weltweit</translation>
    </message>
    <message>
        <source>Agree and Continue</source>
        <translation>Zustimmen und fortfahren</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Achtung</translation>
    </message>
    <message>
        <source>Application Version </source>
        <translation>Anwendungsversion </translation>
    </message>
    <message>
        <source>Auto send usage information</source>
        <translation>Nutzungsdaten automatisch senden</translation>
    </message>
    <message>
        <source>Sent information is used by KORAX to improve the software, to troubleshoot problems, and to measure, survey, and analyze usage conditions and results obtained during actual use.</source>
        <translation>Die gesendeten Informationen verwendet KORAX, um die Software zu verbessern, Probleme zu beheben und die Nutzungsbedingungen sowie die im tatsächlichen Gebrauch erzielten Ergebnisse zu messen, zu erheben und auszuwerten.</translation>
    </message>
    <message>
        <source>Quandrel OS Version </source>
        <translation>Quandrel OS-Version </translation>
    </message>
    <message>
        <source>Change Home Folder</source>
        <translation>Basisordner ändern</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Z-LogrQS310</source>
        <translation>Z-LogrQS310</translation>
    </message>
    <message>
        <source>LCD Window</source>
        <translation>LCD-Fenster</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Xlarge</source>
        <translation>Sehr groß</translation>
    </message>
    <message>
        <source>About Quandrel Manager</source>
        <translation>Über Quandrel Manager</translation>
    </message>
    <message>
        <source>Search Quandrel Manual</source>
        <translation>Quandrel-Handbuch durchsuchen</translation>
    </message>
    <message>
        <source>Search Quandrel Manager Manual</source>
        <translation>Quandrel Manager-Handbuch durchsuchen</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>Basisordner</translation>
    </message>
    <message>
        <source>Choose your home folder</source>
        <translation>Wählen Sie Ihren Basisordner</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ordnerpfad</translation>
    </message>
    <message>
        <source>Auto Notification of Update</source>
        <translation>Automatische Update-Benachrichtigung</translation>
    </message>
    <message>
        <source>A new update is available.</source>
        <translation>Ein neues Update ist verfügbar.</translation>
    </message>
    <message>
        <source>Disable Auto Notification of Update</source>
        <translation>Automatische Update-Benachrichtigung deaktivieren</translation>
    </message>
    <message>
        <source>Go to the application menu</source>
        <translation>Zum Anwendungsmenü</translation>
    </message>
    <message>
        <source>Resize the active window</source>
        <translation>Größe des aktiven Fensters ändern</translation>
    </message>
    <message>
        <source>Swap the active/inactive windows</source>
        <translation>Aktives/inaktives Fenster tauschen</translation>
    </message>
    <message>
        <source>Toggle the software keyboard</source>
        <translation>Softwaretastatur ein/aus</translation>
    </message>
    <message>
        <source>Quandrel Manager can provide you with a default folder or you may choose one on your own below by clicking Browse.</source>
        <translation>Quandrel Manager kann Ihnen einen Standardordner vorgeben, oder Sie wählen unten selbst einen, indem Sie auf Durchsuchen klicken.</translation>
    </message>
    <message>
        <source>Quandrel Manager has detected an %1 file from a
previous version.  It will automatically be converted to the
new Virtual Quandrel (.vqd) format.

Don&apos;t worry though, your old file will be preserved in case
you still wish to use it in an older version of Quandrel
Manager.</source>
        <translation>Quandrel Manager hat eine %1-Datei einer früheren Version erkannt. Sie wird automatisch in das neue Virtual-Quandrel-Format (.vqd) umgewandelt. Keine Sorge: Ihre alte Datei bleibt erhalten, falls Sie sie noch mit einer älteren Version von Quandrel Manager verwenden möchten.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
is inaccessible at the path specified.  Quandrel Manager will default to an empty document.</source>
        <translation>Die Datei &quot;%1&quot; ist unter dem angegebenen Pfad nicht erreichbar. Quandrel Manager verwendet ein leeres Dokument.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
appears to be read-only.  Quandrel Manager will open the file as read-only.
You won&apos;t be able to save your changes unless you &quot;Save As...&quot; or change
the permissions for the file.</source>
        <translation>Die Datei &quot;%1&quot; ist anscheinend schreibgeschützt. Quandrel Manager öffnet sie schreibgeschützt. Änderungen können Sie nur mit &quot;Speichern unter...&quot; oder nach Ändern der Dateirechte speichern.</translation>
    </message>
    <message>
        <source>Unable to open file 
&quot;%1&quot; 
because it seems to be damaged.</source>
        <translation>Die Datei &quot;%1&quot; kann nicht geöffnet werden, da sie beschädigt zu sein scheint.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Reset Memory?  Are you sure?</source>
        <translation>Speicher zurücksetzen? Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Please make sure the license.rtf file from the original installation is in the same directory as this program.</source>
        <translation>Stellen Sie sicher, dass die Datei license.rtf der ursprünglichen Installation im selben Ordner wie dieses Programm liegt.</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Querformat</translation>
    </message>
    <message>
        <source>Landscape Mode is available in the Main application only.</source>
        <translation>Das Querformat ist nur in der Anwendung Main verfügbar.</translation>
    </message>
    <message>
        <source>Ready - Landscape Mode</source>
        <translation>Bereit - Querformat</translation>
    </message>
    <message>
        <source>Ready - Resizable Mode</source>
        <translation>Bereit - Größe variabel</translation>
    </message>
    <message>
        <source>Vexo 2</source>
        <translation>Vexo 2</translation>
    </message>
    <message>
        <source>Locked or Protected</source>
        <translation>Gesperrt oder geschützt</translation>
    </message>
    <message>
        <source>Install %1 &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>%1 &quot;%2&quot; unter &quot;%3&quot; installieren</translation>
    </message>
    <message>
        <source>Your home folder is currently inaccessible.</source>
        <translation>Ihr Basisordner ist zurzeit nicht erreichbar.</translation>
    </message>
    <message>
        <source>Quarkel</source>
        <translation>Quarkel</translation>
    </message>
    <message>
        <source>This function is not supported in the Landscape Mode.</source>
        <translation>Diese Funktion ist im Querformat nicht verfügbar.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Math1</source>
        <translation>Math1</translation>
    </message>
    <message>
        <source>Math2</source>
        <translation>Math2</translation>
    </message>
    <message>
        <source>Math3</source>
        <translation>Math3</translation>
    </message>
    <message>
        <source>Catalog</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Func</source>
        <translation>Funk</translation>
    </message>
    <message>
        <source>Cmd</source>
        <translation>Bef</translation>
    </message>
    <message>
        <source>Sys</source>
        <translation>Sys</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>EINGABE</translation>
    </message>
    <message>
        <source>EXE</source>
        <translation>EXE</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerz.</translation>
    </message>
    <message>
        <source>ans</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Version    </source>
        <translation>Version    </translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>To access the update page,</source>
        <translation>Zur Update-Seite gelangen Sie,</translation>
    </message>
    <message>
        <source>click here: </source>
        <translation>indem Sie hier klicken: </translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>●What is Quandrel?</source>
        <translation>●Was ist Quandrel?</translation>
    </message>
    <message>
        <source>Quandrel is a KORAX scientific calculator app equipped with functions needed for studying math. It provides access to the powerful handheld Quandrel math engine and calculation functions that are used for math instruction and experimentation around the globe, right on your mobile terminal.</source>
        <translation>Quandrel ist eine wissenschaftliche Taschenrechner-App von KORAX mit den Funktionen, die man zum Lernen von Mathematik braucht. Sie bietet direkt auf Ihrem Mobilgerät Zugriff auf die leistungsstarke Mathematik-Engine des Quandrel-Handhelds und auf Rechenfunktionen, die weltweit im Mathematikunterricht und für Experimente genutzt werden.</translation>
    </message>
    <message>
        <source>・Applications</source>
        <translation>・Anwendungen</translation>
    </message>
    <message>
        <source>・Functions</source>
        <translation>・Funktionen</translation>
    </message>
    <message>
        <source>Visit our Education website at:</source>
        <translation>Besuchen Sie unsere Bildungs-Website:</translation>
    </message>
    <message>
        <source>Please make sure the %1 from the original installation is in the same directory as this program.</source>
        <translation>Stellen Sie sicher, dass %1 der ursprünglichen Installation im selben Ordner wie dieses Programm liegt.</translation>
    </message>
    <message>
        <source>Quandrel Manager has detected a %1 file from a
previous version.  It will automatically be converted to the
new Virtual Quandrel (.vqd) format.

Don&apos;t worry though, your old file will be preserved in case
you still wish to use it in an older version of Quandrel
Manager.</source>
        <translation>Quandrel Manager hat eine %1-Datei einer früheren Version erkannt. Sie wird automatisch in das neue Virtual-Quandrel-Format (.vqd) umgewandelt. Keine Sorge: Ihre alte Datei bleibt erhalten, falls Sie sie noch mit einer älteren Version von Quandrel Manager verwenden möchten.</translation>
    </message>
    <message>
        <source>Calculator Mode</source>
        <translation>Rechnermodus</translation>
    </message>
    <message>
        <source>Mobile Mode</source>
        <translation>Mobilmodus</translation>
    </message>
    <message>
        <source>MathML export is not available in this version.</source>
        <translation>Der MathML-Export ist in dieser Version nicht verfügbar.</translation>
    </message>
    <message>
        <source>Close the open dialog before you change the window mode.</source>
        <translation>Schließen Sie das geöffnete Dialogfeld, bevor Sie den Fenstermodus wechseln.</translation>
    </message>
    <message>
        <source>https://support.korax.example/storage/en/manual/pdf/EN/004/QuandrelII_UG_EN.pdf</source>
        <translation>https://support.korax.example/storage/de/manual/pdf/DE/004/QuandrelII_UG_DE.pdf</translation>
    </message>
    <message>
        <source>https://support.korax.example/storage/en/manual/pdf/EN/004/QDManager_App_EN.pdf</source>
        <translation>https://support.korax.example/storage/de/manual/pdf/DE/004/QDManager_App_DE.pdf</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_PRIVACYPOLICY.html</source>
        <translation>DE_QUANDRELAPP_PRIVACYPOLICY.html</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_EURA.html</source>
        <translation>DE_QUANDRELAPP_EURA.html</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_EURA_PRIVACYPOLICY.html</source>
        <translation>DE_QUANDRELAPP_EURA_PRIVACYPOLICY.html</translation>
    </message>
    <message>
        <source>./QDManager_Subscription_EN.pdf</source>
        <translation>./QDManager_Subscription_DE.pdf</translation>
    </message>
    <message>
        <source>./A_English.html</source>
        <translation>./A-German.html</translation>
    </message>
    <message>
        <source>Allow access to storage.</source>
        <translation>Zugriff auf den Speicher erlauben.</translation>
    </message>
    <message>
        <source>Allow access to your photos.</source>
        <translation>Zugriff auf Ihre Fotos erlauben.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Available memory is low.</source>
        <translation>Der verfügbare Speicher ist knapp.</translation>
    </message>
    <message>
        <source>The file cannot be saved.</source>
        <translation>Die Datei kann nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Delete files you don&apos;t need.</source>
        <translation>Löschen Sie nicht benötigte Dateien.</translation>
    </message>
    <message>
        <source>Create New Document</source>
        <translation>Neues Dokument erstellen</translation>
    </message>
    <message>
        <source>Virtual File (*.vqd)</source>
        <translation>Virtuelle Datei (*.vqd)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Welcome!

Thank you for switching to Quandrel Manager version %1

We will now automatically convert your last used data into a new Virtual
Quandrel file.</source>
        <translation>Willkommen!

Danke, dass Sie zu Quandrel Manager Version %1 wechseln.

Ihre zuletzt verwendeten Daten werden jetzt automatisch in eine neue virtuelle Quandrel-Datei umgewandelt.</translation>
    </message>
    <message>
        <source>User&apos;s Guide</source>
        <translation>Bedienungsanleitung</translation>
    </message>
    <message>
        <source>Manager User&apos;s Guide</source>
        <translation>Bedienungsanleitung des Managers</translation>
    </message>
    <message>
        <source>Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;                                             Exported Data Files (*.xqd);;                                             Flash Files (*.fls);;                                             MCS Files (*.mcs)</source>
        <translation>Quandrel-Dateien (*.vqd *.xqd);;                                             Virtuelle Dateien (*.vqd);;                                             Exportierte Datendateien (*.xqd);;                                             Flash-Dateien (*.fls);;                                             MCS-Dateien (*.mcs)</translation>
    </message>
    <message>
        <source>Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;                                             Exported Data Files (*.xqd)</source>
        <translation>Quandrel-Dateien (*.vqd *.xqd);;                                             Virtuelle Dateien (*.vqd);;                                             Exportierte Datendateien (*.xqd)</translation>
    </message>
</context>
<context>
    <name>QuandrelHomeFolderDialog</name>
    <message>
        <source>Home Folder</source>
        <translation>Basisordner</translation>
    </message>
    <message>
        <source>Choose your home folder</source>
        <translation>Wählen Sie Ihren Basisordner</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ordnerpfad</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for home folder</source>
        <translation>Basisordner auswählen</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Datei&amp;name:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Übergeordnetes Verzeichnis</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Neuen Ordner erstellen</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>&amp;Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Neuer Ordner</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-Datei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
</context>
</TS>
