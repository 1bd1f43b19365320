<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>QObject</name>
    <message>
        <source>Quandrel</source>
        <translation>Quandrel</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redim.</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Permuter</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Applications</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Export MathML</source>
        <translation>Exporter MathML</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Copie spéciale</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Collage spécial</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturer l&apos;écran</translation>
    </message>
    <message>
        <source>Capture Current Panel</source>
        <translation>Capturer le panneau actif</translation>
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
        <translation>Contenu</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combiné</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Tableur</translation>
    </message>
    <message>
        <source>Graph＆Table</source>
        <translation>Graphe＆Table</translation>
    </message>
    <message>
        <source>3D Graph</source>
        <translation>Graphe 3D</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Géométrie</translation>
    </message>
    <message>
        <source>Picture Plot</source>
        <translation>Tracé sur image</translation>
    </message>
    <message>
        <source>Interactive DiffCalc</source>
        <translation>Calc. diff. interactif</translation>
    </message>
    <message>
        <source>Conics</source>
        <translation>Coniques</translation>
    </message>
    <message>
        <source>DiffEqGraph</source>
        <translation>Graphe éq. diff.</translation>
    </message>
    <message>
        <source>NumSolve</source>
        <translation>Résol. num.</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Suites</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Finances</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Communication</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Fixed-size Mode</source>
        <translation>Mode taille fixe</translation>
    </message>
    <message>
        <source>Resizable Mode</source>
        <translation>Mode redimensionnable</translation>
    </message>
    <message>
        <source>Palettes</source>
        <translation>Palettes</translation>
    </message>
    <message>
        <source>General Math</source>
        <translation>Maths générales</translation>
    </message>
    <message>
        <source>2D Math</source>
        <translation>Maths 2D</translation>
    </message>
    <message>
        <source>2D Math ADV</source>
        <translation>Maths 2D avancées</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Maths</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboles</translation>
    </message>
    <message>
        <source>International Characters</source>
        <translation>Caractères internationaux</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>User Manuals</source>
        <translation>Manuels d&apos;utilisation</translation>
    </message>
    <message>
        <source>Quandrel Manual</source>
        <translation>Manuel Quandrel</translation>
    </message>
    <message>
        <source>Quandrel App Manual</source>
        <translation>Manuel de l&apos;app Quandrel</translation>
    </message>
    <message>
        <source>About This App</source>
        <translation>À propos de cette app</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Terms Of Use</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>OSS License</source>
        <translation>Licence OSS</translation>
    </message>
    <message>
        <source>Support Site</source>
        <translation>Site d&apos;assistance</translation>
    </message>
    <message>
        <source>KORAX Worldwide Education Website</source>
        <translation>Site éducatif mondial KORAX</translation>
    </message>
    <message>
        <source>Agree and Continue</source>
        <translation>Accepter et continuer</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Application Version </source>
        <translation>Version de l&apos;application </translation>
    </message>
    <message>
        <source>Auto send usage information</source>
        <translation>Envoi auto des infos d&apos;utilisation</translation>
    </message>
    <message>
        <source>Sent information is used by KORAX to improve the software, to troubleshoot problems, and to measure, survey, and analyze usage conditions and results obtained during actual use.</source>
        <translation>Les informations envoyées sont utilisées par KORAX pour améliorer le logiciel, résoudre les problèmes, et mesurer, étudier et analyser les conditions d&apos;utilisation et les résultats obtenus lors de l&apos;utilisation réelle.</translation>
    </message>
    <message>
        <source>Quandrel OS Version </source>
        <translation>Version de Quandrel OS </translation>
    </message>
    <message>
        <source>Change Home Folder</source>
        <translation>Changer de dossier personnel</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documents récents</translation>
    </message>
    <message>
        <source>Z-LogrQS310</source>
        <translation>Z-LogrQS310</translation>
    </message>
    <message>
        <source>LCD Window</source>
        <translation>Fenêtre LCD</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petit</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grand</translation>
    </message>
    <message>
        <source>Xlarge</source>
        <translation>Très grand</translation>
    </message>
    <message>
        <source>About Quandrel Manager</source>
        <translation>À propos de Quandrel Manager</translation>
    </message>
    <message>
        <source>Search Quandrel Manual</source>
        <translation>Rechercher dans le manuel Quandrel</translation>
    </message>
    <message>
        <source>Search Quandrel Manager Manual</source>
        <translation>Rechercher dans le manuel Quandrel Manager</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Choose your home folder</source>
        <translation>Choisissez votre dossier personnel</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Chemin du dossier</translation>
    </message>
    <message>
        <source>Auto Notification of Update</source>
        <translation>Notification auto des mises à jour</translation>
    </message>
    <message>
        <source>A new update is available.</source>
        <translation>Une nouvelle mise à jour est disponible.</translation>
    </message>
    <message>
        <source>Disable Auto Notification of Update</source>
        <translation>Désactiver la notification auto des mises à jour</translation>
    </message>
    <message>
        <source>Go to the application menu</source>
        <translation>Aller au menu des applications</translation>
    </message>
    <message>
        <source>Resize the active window</source>
        <translation>Redimensionner la fenêtre active</translation>
    </message>
    <message>
        <source>Swap the active/inactive windows</source>
        <translation>Permuter les fenêtres active/inactive</translation>
    </message>
    <message>
        <source>Toggle the software keyboard</source>
        <translation>Afficher/masquer le clavier logiciel</translation>
    </message>
    <message>
        <source>Quandrel Manager can provide you with a default folder or you may choose one on your own below by clicking Browse.</source>
        <translation>Quandrel Manager peut vous proposer un dossier par défaut, ou vous pouvez en choisir un vous-même ci-dessous en cliquant sur Parcourir.</translation>
    </message>
    <message>
        <source>Quandrel Manager has detected an %1 file from a
previous version.  It will automatically be converted to the
new Virtual Quandrel (.vqd) format.

Don&apos;t worry though, your old file will be preserved in case
you still wish to use it in an older version of Quandrel
Manager.</source>
        <translation>Quandrel Manager a détecté un fichier %1 d&apos;une version précédente. Il sera automatiquement converti au nouveau format Virtual Quandrel (.vqd). Rassurez-vous, votre ancien fichier sera conservé au cas où vous souhaiteriez encore l&apos;utiliser dans une ancienne version de Quandrel Manager.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
is inaccessible at the path specified.  Quandrel Manager will default to an empty document.</source>
        <translation>Le fichier &quot;%1&quot; est inaccessible à l&apos;emplacement indiqué. Quandrel Manager ouvrira un document vide.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
appears to be read-only.  Quandrel Manager will open the file as read-only.
You won&apos;t be able to save your changes unless you &quot;Save As...&quot; or change
the permissions for the file.</source>
        <translation>Le fichier &quot;%1&quot; semble être en lecture seule. Quandrel Manager l&apos;ouvrira en lecture seule. Vous ne pourrez enregistrer vos modifications qu&apos;avec &quot;Enregistrer sous...&quot; ou en changeant les droits du fichier.</translation>
    </message>
    <message>
        <source>Unable to open file 
&quot;%1&quot; 
because it seems to be damaged.</source>
        <translation>Impossible d&apos;ouvrir le fichier &quot;%1&quot; car il semble endommagé.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Reset Memory?  Are you sure?</source>
        <translation>Réinitialiser la mémoire ? Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Please make sure the license.rtf file from the original installation is in the same directory as this program.</source>
        <translation>Assurez-vous que le fichier license.rtf de l&apos;installation d&apos;origine se trouve dans le même dossier que ce programme.</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Mode paysage</translation>
    </message>
    <message>
        <source>Landscape Mode is available in the Main application only.</source>
        <translation>Le mode paysage n&apos;est disponible que dans l&apos;application Principal.</translation>
    </message>
    <message>
        <source>Ready - Landscape Mode</source>
        <translation>Prêt - Mode paysage</translation>
    </message>
    <message>
        <source>Ready - Resizable Mode</source>
        <translation>Prêt - Taille variable</translation>
    </message>
    <message>
        <source>Vexo 2</source>
        <translation>Vexo 2</translation>
    </message>
    <message>
        <source>Locked or Protected</source>
        <translation>Verrouillé ou protégé</translation>
    </message>
    <message>
        <source>Install %1 &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>Installer %1 &quot;%2&quot; dans &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Your home folder is currently inaccessible.</source>
        <translation>Votre dossier personnel est actuellement inaccessible.</translation>
    </message>
    <message>
        <source>Quarkel</source>
        <translation>Quarkel</translation>
    </message>
    <message>
        <source>This function is not supported in the Landscape Mode.</source>
        <translation>Cette fonction n&apos;est pas disponible en mode paysage.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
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
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Func</source>
        <translation>Fonc</translation>
    </message>
    <message>
        <source>Cmd</source>
        <translation>Cmd</translation>
    </message>
    <message>
        <source>Sys</source>
        <translation>Sys</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Util</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>ENTRÉE</translation>
    </message>
    <message>
        <source>EXE</source>
        <translation>EXE</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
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
        <translation>Écraser ?</translation>
    </message>
    <message>
        <source>To access the update page,</source>
        <translation>Pour accéder à la page de mise à jour,</translation>
    </message>
    <message>
        <source>click here: </source>
        <translation>cliquez ici : </translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>●What is Quandrel?</source>
        <translation>●Qu&apos;est-ce que Quandrel ?</translation>
    </message>
    <message>
        <source>Quandrel is a KORAX scientific calculator app equipped with functions needed for studying math. It provides access to the powerful handheld Quandrel math engine and calculation functions that are used for math instruction and experimentation around the globe, right on your mobile terminal.</source>
        <translation>Quandrel est une application de calculatrice scientifique KORAX dotée des fonctions nécessaires à l&apos;étude des mathématiques. Elle donne accès, directement sur votre terminal mobile, au puissant moteur mathématique de la calculatrice Quandrel et aux fonctions de calcul utilisés pour l&apos;enseignement et l&apos;expérimentation des mathématiques dans le monde entier.</translation>
    </message>
    <message>
        <source>・Applications</source>
        <translation>・Applications</translation>
    </message>
    <message>
        <source>・Functions</source>
        <translation>・Fonctions</translation>
    </message>
    <message>
        <source>Visit our Education website at:</source>
        <translation>Visitez notre site éducatif :</translation>
    </message>
    <message>
        <source>Please make sure the %1 from the original installation is in the same directory as this program.</source>
        <translation>Assurez-vous que %1 de l&apos;installation d&apos;origine se trouve dans le même dossier que ce programme.</translation>
    </message>
    <message>
        <source>Quandrel Manager has detected a %1 file from a
previous version.  It will automatically be converted to the
new Virtual Quandrel (.vqd) format.

Don&apos;t worry though, your old file will be preserved in case
you still wish to use it in an older version of Quandrel
Manager.</source>
        <translation>Quandrel Manager a détecté un fichier %1 d&apos;une version précédente. Il sera automatiquement converti au nouveau format Virtual Quandrel (.vqd). Rassurez-vous, votre ancien fichier sera conservé au cas où vous souhaiteriez encore l&apos;utiliser dans une ancienne version de Quandrel Manager.</translation>
    </message>
    <message>
        <source>Calculator Mode</source>
        <translation>Mode calculatrice</translation>
    </message>
    <message>
        <source>Mobile Mode</source>
        <translation>Mode mobile</translation>
    </message>
    <message>
        <source>MathML export is not available in this version.</source>
        <translation>L&apos;exportation MathML n&apos;est pas disponible dans cette version.</translation>
    </message>
    <message>
        <source>Close the open dialog before you change the window mode.</source>
        <translation>Fermez la boîte de dialogue ouverte avant de changer de mode de fenêtre.</translation>
    </message>
    <message>
        <source>https://support.korax.example/storage/en/manual/pdf/EN/004/QuandrelII_UG_EN.pdf</source>
        <translation>https://support.korax.example/storage/fr/manual/pdf/FR/004/QuandrelII_UG_FR.pdf</translation>
    </message>
    <message>
        <source>https://support.korax.example/storage/en/manual/pdf/EN/004/QDManager_App_EN.pdf</source>
        <translation>https://support.korax.example/storage/fr/manual/pdf/FR/004/QDManager_App_FR.pdf</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_PRIVACYPOLICY.html</source>
        <translation>FR_QUANDRELAPP_PRIVACYPOLICY.html</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_EURA.html</source>
        <translation>FR_QUANDRELAPP_EURA.html</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_EURA_PRIVACYPOLICY.html</source>
        <translation>FR_QUANDRELAPP_EURA_PRIVACYPOLICY.html</translation>
    </message>
    <message>
        <source>./QDManager_Subscription_EN.pdf</source>
        <translation>./QDManager_Subscription_FR.pdf</translation>
    </message>
    <message>
        <source>./A_English.html</source>
        <translation>./A_French.html</translation>
    </message>
    <message>
        <source>Allow access to storage.</source>
        <translation>Autoriser l&apos;accès au stockage.</translation>
    </message>
    <message>
        <source>Allow access to your photos.</source>
        <translation>Autoriser l&apos;accès à vos photos.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Available memory is low.</source>
        <translation>La mémoire disponible est faible.</translation>
    </message>
    <message>
        <source>The file cannot be saved.</source>
        <translation>Impossible d&apos;enregistrer le fichier.</translation>
    </message>
    <message>
        <source>Delete files you don&apos;t need.</source>
        <translation>Supprimez les fichiers inutiles.</translation>
    </message>
    <message>
        <source>Create New Document</source>
        <translation>Créer un nouveau document</translation>
    </message>
    <message>
        <source>Virtual File (*.vqd)</source>
        <translation>Fichier virtuel (*.vqd)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Welcome!

Thank you for switching to Quandrel Manager version %1

We will now automatically convert your last used data into a new Virtual
Quandrel file.</source>
        <translation>Bienvenue !

Merci d&apos;être passé à Quandrel Manager version %1.

Vos dernières données vont maintenant être converties automatiquement en un nouveau fichier Quandrel virtuel.</translation>
    </message>
    <message>
        <source>User&apos;s Guide</source>
        <translation>Guide d&apos;utilisation</translation>
    </message>
    <message>
        <source>Manager User&apos;s Guide</source>
        <translation>Guide d&apos;utilisation du Manager</translation>
    </message>
    <message>
        <source>Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;                                             Exported Data Files (*.xqd);;                                             Flash Files (*.fls);;                                             MCS Files (*.mcs)</source>
        <translation>Fichiers Quandrel (*.vqd *.xqd);;                                             Fichiers virtuels (*.vqd);;                                             Fichiers de données exportées (*.xqd);;                                             Fichiers Flash (*.fls);;                                             Fichiers MCS (*.mcs)</translation>
    </message>
    <message>
        <source>Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;                                             Exported Data Files (*.xqd)</source>
        <translation>Fichiers Quandrel (*.vqd *.xqd);;                                             Fichiers virtuels (*.vqd);;                                             Fichiers de données exportées (*.xqd)</translation>
    </message>
</context>
<context>
    <name>QuandrelHomeFolderDialog</name>
    <message>
        <source>Home Folder</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <source>Choose your home folder</source>
        <translation>Choisissez votre dossier personnel</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Chemin du dossier</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Browse for home folder</source>
        <translation>Choisir le dossier personnel</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Voir dans :</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom de fichier :</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Type de fichier :</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Dossier parent</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Créer un nouveau dossier</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Afficher les fichiers &amp;cachés</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nouveau dossier</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
</context>
</TS>
