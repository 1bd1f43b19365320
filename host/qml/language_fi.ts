<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>QObject</name>
    <message>
        <source>Quandrel</source>
        <translation>Quandrel</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Valikko</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Vaihda</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Näppäimistö</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Sovellukset</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ikkuna</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Uusi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Lähetä</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nollaa</translation>
    </message>
    <message>
        <source>Export MathML</source>
        <translation>Vie MathML</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Tulosta</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Erikoiskopioi</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Erikoisliitä</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Kaappaa näyttö</translation>
    </message>
    <message>
        <source>Capture Current Panel</source>
        <translation>Kaappaa nykyinen paneeli</translation>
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
        <translation>Sisältö</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Esitys</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Yhdistetty</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Tilastot</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Taulukko</translation>
    </message>
    <message>
        <source>Graph＆Table</source>
        <translation>Käyrä＆taul.</translation>
    </message>
    <message>
        <source>3D Graph</source>
        <translation>3D-käyrä</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometria</translation>
    </message>
    <message>
        <source>Picture Plot</source>
        <translation>Kuvakäyrä</translation>
    </message>
    <message>
        <source>Interactive DiffCalc</source>
        <translation>Interakt. derivointi</translation>
    </message>
    <message>
        <source>Conics</source>
        <translation>Kartioleikkaukset</translation>
    </message>
    <message>
        <source>DiffEqGraph</source>
        <translation>DY-käyrä</translation>
    </message>
    <message>
        <source>NumSolve</source>
        <translation>Num. ratkaisu</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Lukujono</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Rahoitus</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Ohjelma</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Tiedonsiirto</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Järjestelmä</translation>
    </message>
    <message>
        <source>Fixed-size Mode</source>
        <translation>Kiinteä koko</translation>
    </message>
    <message>
        <source>Resizable Mode</source>
        <translation>Muutettava koko</translation>
    </message>
    <message>
        <source>Palettes</source>
        <translation>Paletit</translation>
    </message>
    <message>
        <source>General Math</source>
        <translation>Yleinen matematiikka</translation>
    </message>
    <message>
        <source>2D Math</source>
        <translation>2D-matematiikka</translation>
    </message>
    <message>
        <source>2D Math ADV</source>
        <translation>2D-matematiikka lis.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Muuttujat</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Mat</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolit</translation>
    </message>
    <message>
        <source>International Characters</source>
        <translation>Kansainväliset merkit</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>User Manuals</source>
        <translation>Käyttöoppaat</translation>
    </message>
    <message>
        <source>Quandrel Manual</source>
        <translation>Quandrel-käyttöopas</translation>
    </message>
    <message>
        <source>Quandrel App Manual</source>
        <translation>Quandrel-sovelluksen opas</translation>
    </message>
    <message>
        <source>About This App</source>
        <translation>Tietoja sovelluksesta</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versio</translation>
    </message>
    <message>
        <source>Terms Of Use</source>
        <translation>Käyttöehdot</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Tietosuojakäytäntö</translation>
    </message>
    <message>
        <source>OSS License</source>
        <translation>OSS-lisenssi</translation>
    </message>
    <message>
        <source>Support Site</source>
        <translation>Tukisivusto</translation>
    </message>
    <message>
        <source>KORAX Worldwide Education Website</source>
        <translation>KORAXin maailmanlaajuinen opetussivusto</translation>
    </message>
    <message>
        <source>Agree and Continue</source>
        <translation>Hyväksy ja jatka</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Huomio</translation>
    </message>
    <message>
        <source>Application Version </source>
        <translation>Sovelluksen versio </translation>
    </message>
    <message>
        <source>Auto send usage information</source>
        <translation>Lähetä käyttötiedot automaattisesti</translation>
    </message>
    <message>
        <source>Sent information is used by KORAX to improve the software, to troubleshoot problems, and to measure, survey, and analyze usage conditions and results obtained during actual use.</source>
        <translation>KORAX käyttää lähetettyjä tietoja ohjelmiston parantamiseen, ongelmien selvittämiseen sekä käyttöolosuhteiden ja todellisessa käytössä saatujen tulosten mittaamiseen, kartoittamiseen ja analysointiin.</translation>
    </message>
    <message>
        <source>Quandrel OS Version </source>
        <translation>Quandrel OS -versio </translation>
    </message>
    <message>
        <source>Change Home Folder</source>
        <translation>Vaihda kotikansio</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Viimeisimmät asiakirjat</translation>
    </message>
    <message>
        <source>Z-LogrQS310</source>
        <translation>Z-LogrQS310</translation>
    </message>
    <message>
        <source>LCD Window</source>
        <translation>LCD-ikkuna</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Aina päällimmäisenä</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Pienennä</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Kierrä</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomaus</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pieni</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaali</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Suuri</translation>
    </message>
    <message>
        <source>Xlarge</source>
        <translation>Erittäin suuri</translation>
    </message>
    <message>
        <source>About Quandrel Manager</source>
        <translation>Tietoja: Quandrel Manager</translation>
    </message>
    <message>
        <source>Search Quandrel Manual</source>
        <translation>Hae Quandrel-oppaasta</translation>
    </message>
    <message>
        <source>Search Quandrel Manager Manual</source>
        <translation>Hae Quandrel Manager -oppaasta</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Käyttöoikeussopimus</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>Kotikansio</translation>
    </message>
    <message>
        <source>Choose your home folder</source>
        <translation>Valitse kotikansiosi</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Kansion polku</translation>
    </message>
    <message>
        <source>Auto Notification of Update</source>
        <translation>Automaattinen päivitysilmoitus</translation>
    </message>
    <message>
        <source>A new update is available.</source>
        <translation>Uusi päivitys on saatavilla.</translation>
    </message>
    <message>
        <source>Disable Auto Notification of Update</source>
        <translation>Poista automaattinen päivitysilmoitus käytöstä</translation>
    </message>
    <message>
        <source>Go to the application menu</source>
        <translation>Siirry sovellusvalikkoon</translation>
    </message>
    <message>
        <source>Resize the active window</source>
        <translation>Muuta aktiivisen ikkunan kokoa</translation>
    </message>
    <message>
        <source>Swap the active/inactive windows</source>
        <translation>Vaihda aktiivinen/passiivinen ikkuna</translation>
    </message>
    <message>
        <source>Toggle the software keyboard</source>
        <translation>Näytä/piilota ohjelmistonäppäimistö</translation>
    </message>
    <message>
        <source>Quandrel Manager can provide you with a default folder or you may choose one on your own below by clicking Browse.</source>
        <translation>Quandrel Manager voi antaa sinulle oletuskansion, tai voit valita kansion itse alta napsauttamalla Selaa.</translation>
    </message>
    <message>
        <source>Quandrel Manager has detected an %1 file from a
previous version.  It will automatically be converted to the
new Virtual Quandrel (.vqd) format.

Don&apos;t worry though, your old file will be preserved in case
you still wish to use it in an older version of Quandrel
Manager.</source>
        <translation>Quandrel Manager havaitsi aiemman version %1-tiedoston. Se muunnetaan automaattisesti uuteen Virtual Quandrel (.vqd) -muotoon. Vanha tiedostosi säilytetään, jos haluat vielä käyttää sitä Quandrel Managerin vanhemmassa versiossa.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
is inaccessible at the path specified.  Quandrel Manager will default to an empty document.</source>
        <translation>Tiedostoa &quot;%1&quot; ei löydy annetusta polusta. Quandrel Manager avaa tyhjän asiakirjan.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
appears to be read-only.  Quandrel Manager will open the file as read-only.
You won&apos;t be able to save your changes unless you &quot;Save As...&quot; or change
the permissions for the file.</source>
        <translation>Tiedosto &quot;%1&quot; näyttää olevan vain luku -tilassa. Quandrel Manager avaa sen vain luku -tilassa. Voit tallentaa muutokset vain komennolla &quot;Tallenna nimellä...&quot; tai muuttamalla tiedoston oikeuksia.</translation>
    </message>
    <message>
        <source>Unable to open file 
&quot;%1&quot; 
because it seems to be damaged.</source>
        <translation>Tiedostoa &quot;%1&quot; ei voi avata, koska se on vaurioitunut.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Reset Memory?  Are you sure?</source>
        <translation>Nollaa muisti? Oletko varma?</translation>
    </message>
    <message>
        <source>Please make sure the license.rtf file from the original installation is in the same directory as this program.</source>
        <translation>Varmista, että alkuperäisen asennuksen license.rtf-tiedosto on samassa kansiossa kuin tämä ohjelma.</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Vaakatila</translation>
    </message>
    <message>
        <source>Landscape Mode is available in the Main application only.</source>
        <translation>Vaakatila on käytettävissä vain Main-sovelluksessa.</translation>
    </message>
    <message>
        <source>Ready - Landscape Mode</source>
        <translation>Valmis - Vaakatila</translation>
    </message>
    <message>
        <source>Ready - Resizable Mode</source>
        <translation>Valmis - Vapaa koko</translation>
    </message>
    <message>
        <source>Vexo 2</source>
        <translation>Vexo 2</translation>
    </message>
    <message>
        <source>Locked or Protected</source>
        <translation>Lukittu tai suojattu</translation>
    </message>
    <message>
        <source>Install %1 &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>Asenna %1 &quot;%2&quot; : &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Your home folder is currently inaccessible.</source>
        <translation>Kotikansiosi ei ole tällä hetkellä käytettävissä.</translation>
    </message>
    <message>
        <source>Quarkel</source>
        <translation>Quarkel</translation>
    </message>
    <message>
        <source>This function is not supported in the Landscape Mode.</source>
        <translation>Tämä toiminto ei ole käytettävissä vaakatilassa.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Luku</translation>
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
        <translation>Luettelo</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Lisä</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Func</source>
        <translation>Funk</translation>
    </message>
    <message>
        <source>Cmd</source>
        <translation>Kom</translation>
    </message>
    <message>
        <source>Sys</source>
        <translation>Sys</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Käyttäjä</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>SYÖTE</translation>
    </message>
    <message>
        <source>EXE</source>
        <translation>EXE</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symboli</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Väli</translation>
    </message>
    <message>
        <source>ans</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Version    </source>
        <translation>Versio    </translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Korvataanko?</translation>
    </message>
    <message>
        <source>To access the update page,</source>
        <translation>Päivityssivulle pääset</translation>
    </message>
    <message>
        <source>click here: </source>
        <translation>napsauttamalla tästä: </translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Tuki</translation>
    </message>
    <message>
        <source>●What is Quandrel?</source>
        <translation>●Mikä on Quandrel?</translation>
    </message>
    <message>
        <source>Quandrel is a KORAX scientific calculator app equipped with functions needed for studying math. It provides access to the powerful handheld Quandrel math engine and calculation functions that are used for math instruction and experimentation around the globe, right on your mobile terminal.</source>
        <translation>Quandrel on KORAXin tieteellinen laskinsovellus, jossa on matematiikan opiskeluun tarvittavat toiminnot. Se tuo mobiililaitteellesi Quandrel-käsilaskimen tehokkaan matematiikkamoottorin ja laskentatoiminnot, joita käytetään matematiikan opetuksessa ja kokeiluissa kaikkialla maailmassa.</translation>
    </message>
    <message>
        <source>・Applications</source>
        <translation>・Sovellukset</translation>
    </message>
    <message>
        <source>・Functions</source>
        <translation>・Toiminnot</translation>
    </message>
    <message>
        <source>Visit our Education website at:</source>
        <translation>Vieraile opetussivustollamme:</translation>
    </message>
    <message>
        <source>Please make sure the %1 from the original installation is in the same directory as this program.</source>
        <translation>Varmista, että alkuperäisen asennuksen %1 on samassa kansiossa kuin tämä ohjelma.</translation>
    </message>
    <message>
        <source>Quandrel Manager has detected a %1 file from a
previous version.  It will automatically be converted to the
new Virtual Quandrel (.vqd) format.

Don&apos;t worry though, your old file will be preserved in case
you still wish to use it in an older version of Quandrel
Manager.</source>
        <translation>Quandrel Manager havaitsi aiemman version %1-tiedoston. Se muunnetaan automaattisesti uuteen Virtual Quandrel (.vqd) -muotoon. Vanha tiedostosi säilytetään, jos haluat vielä käyttää sitä Quandrel Managerin vanhemmassa versiossa.</translation>
    </message>
    <message>
        <source>Calculator Mode</source>
        <translation>Laskintila</translation>
    </message>
    <message>
        <source>Mobile Mode</source>
        <translation>Mobiilitila</translation>
    </message>
    <message>
        <source>MathML export is not available in this version.</source>
        <translation>MathML-vienti ei ole käytettävissä tässä versiossa.</translation>
    </message>
    <message>
        <source>Close the open dialog before you change the window mode.</source>
        <translation>Sulje avoin valintaikkuna ennen kuin vaihdat ikkunatilaa.</translation>
    </message>
    <message>
        <source>https://support.korax.example/storage/en/manual/pdf/EN/004/QuandrelII_UG_EN.pdf</source>
        <translation>https://support.korax.example/storage/fi/manual/pdf/FI/004/QuandrelII_UG_FI.pdf</translation>
    </message>
    <message>
        <source>https://support.korax.example/storage/en/manual/pdf/EN/004/QDManager_App_EN.pdf</source>
        <translation>https://support.korax.example/storage/fi/manual/pdf/FI/004/QDManager_App_FI.pdf</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_PRIVACYPOLICY.html</source>
        <translation>FIN_QUANDRELAPP_PRIVACYPOLICY.html</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_EURA.html</source>
        <translation>FIN_QUANDRELAPP_EURA.html</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_EURA_PRIVACYPOLICY.html</source>
        <translation>FIN_QUANDRELAPP_EURA_PRIVACYPOLICY.html</translation>
    </message>
    <message>
        <source>./QDManager_Subscription_EN.pdf</source>
        <translation>./QDManager_Subscription_FI.pdf</translation>
    </message>
    <message>
        <source>./A_English.html</source>
        <translation>./A_Finland.html</translation>
    </message>
    <message>
        <source>Allow access to storage.</source>
        <translation>Salli tallennustilan käyttö.</translation>
    </message>
    <message>
        <source>Allow access to your photos.</source>
        <translation>Salli kuviesi käyttö.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Available memory is low.</source>
        <translation>Käytettävissä oleva muisti on vähissä.</translation>
    </message>
    <message>
        <source>The file cannot be saved.</source>
        <translation>Tiedostoa ei voi tallentaa.</translation>
    </message>
    <message>
        <source>Delete files you don&apos;t need.</source>
        <translation>Poista tarpeettomat tiedostot.</translation>
    </message>
    <message>
        <source>Create New Document</source>
        <translation>Luo uusi asiakirja</translation>
    </message>
    <message>
        <source>Virtual File (*.vqd)</source>
        <translation>Virtuaalitiedosto (*.vqd)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Kaikki tiedostot (*.*)</translation>
    </message>
    <message>
        <source>Welcome!

Thank you for switching to Quandrel Manager version %1

We will now automatically convert your last used data into a new Virtual
Quandrel file.</source>
        <translation>Tervetuloa!

Kiitos, että siirryit Quandrel Managerin versioon %1.

Viimeksi käyttämäsi tiedot muunnetaan nyt automaattisesti uudeksi virtuaaliseksi Quandrel-tiedostoksi.</translation>
    </message>
    <message>
        <source>User&apos;s Guide</source>
        <translation>Käyttöopas</translation>
    </message>
    <message>
        <source>Manager User&apos;s Guide</source>
        <translation>Managerin käyttöopas</translation>
    </message>
    <message>
        <source>Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;                                             Exported Data Files (*.xqd);;                                             Flash Files (*.fls);;                                             MCS Files (*.mcs)</source>
        <translation>Quandrel-tiedostot (*.vqd *.xqd);;                                             Virtuaalitiedostot (*.vqd);;                                             Viedyt datatiedostot (*.xqd);;                                             Flash-tiedostot (*.fls);;                                             MCS-tiedostot (*.mcs)</translation>
    </message>
    <message>
        <source>Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;                                             Exported Data Files (*.xqd)</source>
        <translation>Quandrel-tiedostot (*.vqd *.xqd);;                                             Virtuaalitiedostot (*.vqd);;                                             Viedyt datatiedostot (*.xqd)</translation>
    </message>
</context>
<context>
    <name>QuandrelHomeFolderDialog</name>
    <message>
        <source>Home Folder</source>
        <translation>Kotikansio</translation>
    </message>
    <message>
        <source>Choose your home folder</source>
        <translation>Valitse kotikansiosi</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Tervetuloa</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Kansion polku</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Selaa...</translation>
    </message>
    <message>
        <source>Browse for home folder</source>
        <translation>Valitse kotikansio</translation>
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
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Sijainti:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Tiedoston &amp;nimi:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tiedostotyyppi:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Avaa</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Tallenna</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Tallenna nimellä</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Yläkansio</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Luo uusi kansio</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Luettelo</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Tiedot</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Nimeä uudelleen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Poista</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Näytä &amp;piilotiedostot</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Uusi kansio</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Uusi kansio</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Kansio</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>%1-tiedosto</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Tiedosto</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Koko</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tyyppi</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Muokattu</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Tietokone</translation>
    </message>
</context>
</TS>
