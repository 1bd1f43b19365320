<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>Quandrel</source>
        <translation>Quandrel</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Applications</source>
        <translation>Aplicaciones</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Export MathML</source>
        <translation>Exportar MathML</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Copy Special</source>
        <translation>Copia especial</translation>
    </message>
    <message>
        <source>Paste Special</source>
        <translation>Pegado especial</translation>
    </message>
    <message>
        <source>Capture Screen</source>
        <translation>Capturar pantalla</translation>
    </message>
    <message>
        <source>Capture Current Panel</source>
        <translation>Capturar panel actual</translation>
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
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Combined</source>
        <translation>Combinado</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Spreadsheet</source>
        <translation>Hoja de cálculo</translation>
    </message>
    <message>
        <source>Graph＆Table</source>
        <translation>Gráficos＆Tablas</translation>
    </message>
    <message>
        <source>3D Graph</source>
        <translation>Gráficos 3D</translation>
    </message>
    <message>
        <source>Geometry</source>
        <translation>Geometría</translation>
    </message>
    <message>
        <source>Picture Plot</source>
        <translation>Trazado en imagen</translation>
    </message>
    <message>
        <source>Interactive DiffCalc</source>
        <translation>Cálc. dif. interactivo</translation>
    </message>
    <message>
        <source>Conics</source>
        <translation>Cónicas</translation>
    </message>
    <message>
        <source>DiffEqGraph</source>
        <translation>Gráf. ec. dif.</translation>
    </message>
    <message>
        <source>NumSolve</source>
        <translation>Resol. num.</translation>
    </message>
    <message>
        <source>Sequence</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>Finanzas</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programa</translation>
    </message>
    <message>
        <source>Communication</source>
        <translation>Comunicación</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Fixed-size Mode</source>
        <translation>Modo tamaño fijo</translation>
    </message>
    <message>
        <source>Resizable Mode</source>
        <translation>Modo redimensionable</translation>
    </message>
    <message>
        <source>Palettes</source>
        <translation>Paletas</translation>
    </message>
    <message>
        <source>General Math</source>
        <translation>Matemáticas generales</translation>
    </message>
    <message>
        <source>2D Math</source>
        <translation>Matemáticas 2D</translation>
    </message>
    <message>
        <source>2D Math ADV</source>
        <translation>Matemáticas 2D avanz.</translation>
    </message>
    <message>
        <source>Variables</source>
        <translation>Variables</translation>
    </message>
    <message>
        <source>Math</source>
        <translation>Mat.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Símbolos</translation>
    </message>
    <message>
        <source>International Characters</source>
        <translation>Caracteres internacionales</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>User Manuals</source>
        <translation>Manuales del usuario</translation>
    </message>
    <message>
        <source>Quandrel Manual</source>
        <translation>Manual de Quandrel</translation>
    </message>
    <message>
        <source>Quandrel App Manual</source>
        <translation>Manual de la app Quandrel</translation>
    </message>
    <message>
        <source>About This App</source>
        <translation>Acerca de esta app</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Terms Of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>OSS License</source>
        <translation>Licencia OSS</translation>
    </message>
    <message>
        <source>Support Site</source>
        <translation>Sitio de asistencia</translation>
    </message>
    <message>
        <source>KORAX Worldwide Education Website</source>
        <translation>Sitio educativo mundial de KORAX</translation>
    </message>
    <message>
        <source>Agree and Continue</source>
        <translation>Aceptar y continuar</translation>
    </message>
    <message>
        <source>Attention</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Application Version </source>
        <translation>Versión de la aplicación </translation>
    </message>
    <message>
        <source>Auto send usage information</source>
        <translation>Enviar info. de uso automáticamente</translation>
    </message>
    <message>
        <source>Sent information is used by KORAX to improve the software, to troubleshoot problems, and to measure, survey, and analyze usage conditions and results obtained during actual use.</source>
        <translation>KORAX utiliza la información enviada para mejorar el software, solucionar problemas y medir, estudiar y analizar las condiciones de uso y los resultados obtenidos durante el uso real.</translation>
    </message>
    <message>
        <source>Quandrel OS Version </source>
        <translation>Versión de Quandrel OS </translation>
    </message>
    <message>
        <source>Change Home Folder</source>
        <translation>Cambiar carpeta personal</translation>
    </message>
    <message>
        <source>Recent Documents</source>
        <translation>Documentos recientes</translation>
    </message>
    <message>
        <source>Z-LogrQS310</source>
        <translation>Z-LogrQS310</translation>
    </message>
    <message>
        <source>LCD Window</source>
        <translation>Ventana LCD</translation>
    </message>
    <message>
        <source>Always on top</source>
        <translation>Siempre visible</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Pequeño</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Xlarge</source>
        <translation>Muy grande</translation>
    </message>
    <message>
        <source>About Quandrel Manager</source>
        <translation>Acerca de Quandrel Manager</translation>
    </message>
    <message>
        <source>Search Quandrel Manual</source>
        <translation>Buscar en el manual de Quandrel</translation>
    </message>
    <message>
        <source>Search Quandrel Manager Manual</source>
        <translation>Buscar en el manual de Quandrel Manager</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Home Folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Choose your home folder</source>
        <translation>Elija su carpeta personal</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ruta de la carpeta</translation>
    </message>
    <message>
        <source>Auto Notification of Update</source>
        <translation>Notificación automática de actualizaciones</translation>
    </message>
    <message>
        <source>A new update is available.</source>
        <translation>Hay una nueva actualización disponible.</translation>
    </message>
    <message>
        <source>Disable Auto Notification of Update</source>
        <translation>Desactivar la notificación automática de actualizaciones</translation>
    </message>
    <message>
        <source>Go to the application menu</source>
        <translation>Ir al menú de aplicaciones</translation>
    </message>
    <message>
        <source>Resize the active window</source>
        <translation>Cambiar el tamaño de la ventana activa</translation>
    </message>
    <message>
        <source>Swap the active/inactive windows</source>
        <translation>Intercambiar las ventanas activa/inactiva</translation>
    </message>
    <message>
        <source>Toggle the software keyboard</source>
        <translation>Mostrar/ocultar el teclado de software</translation>
    </message>
    <message>
        <source>Quandrel Manager can provide you with a default folder or you may choose one on your own below by clicking Browse.</source>
        <translation>Quandrel Manager puede proporcionarle una carpeta predeterminada, o puede elegir una usted mismo a continuación haciendo clic en Examinar.</translation>
    </message>
    <message>
        <source>Quandrel Manager has detected an %1 file from a
previous version.  It will automatically be converted to the
new Virtual Quandrel (.vqd) format.

Don&apos;t worry though, your old file will be preserved in case
you still wish to use it in an older version of Quandrel
Manager.</source>
        <translation>Quandrel Manager ha detectado un archivo %1 de una versión anterior. Se convertirá automáticamente al nuevo formato Virtual Quandrel (.vqd). No se preocupe: su archivo antiguo se conservará por si desea seguir usándolo en una versión anterior de Quandrel Manager.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
is inaccessible at the path specified.  Quandrel Manager will default to an empty document.</source>
        <translation>No se puede acceder al archivo &quot;%1&quot; en la ruta indicada. Quandrel Manager usará un documento vacío.</translation>
    </message>
    <message>
        <source>File &quot;%1&quot;
appears to be read-only.  Quandrel Manager will open the file as read-only.
You won&apos;t be able to save your changes unless you &quot;Save As...&quot; or change
the permissions for the file.</source>
        <translation>El archivo &quot;%1&quot; parece ser de solo lectura. Quandrel Manager lo abrirá como solo lectura. No podrá guardar los cambios salvo con &quot;Guardar como...&quot; o cambiando los permisos del archivo.</translation>
    </message>
    <message>
        <source>Unable to open file 
&quot;%1&quot; 
because it seems to be damaged.</source>
        <translation>No se puede abrir el archivo &quot;%1&quot;. Parece estar dañado.</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Reset Memory?  Are you sure?</source>
        <translation>¿Restablecer la memoria? ¿Está seguro?</translation>
    </message>
    <message>
        <source>Please make sure the license.rtf file from the original installation is in the same directory as this program.</source>
        <translation>Asegúrese de que el archivo license.rtf de la instalación original esté en la misma carpeta que este programa.</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Modo horizontal</translation>
    </message>
    <message>
        <source>Landscape Mode is available in the Main application only.</source>
        <translation>El modo horizontal solo está disponible en la aplicación Principal.</translation>
    </message>
    <message>
        <source>Ready - Landscape Mode</source>
        <translation>Listo - Modo horizontal</translation>
    </message>
    <message>
        <source>Ready - Resizable Mode</source>
        <translation>Listo - Tamaño variable</translation>
    </message>
    <message>
        <source>Vexo 2</source>
        <translation>Vexo 2</translation>
    </message>
    <message>
        <source>Locked or Protected</source>
        <translation>Bloqueado o protegido</translation>
    </message>
    <message>
        <source>Install %1 &quot;%2&quot; to &quot;%3&quot;</source>
        <translation>Instalar %1 &quot;%2&quot; de &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Your home folder is currently inaccessible.</source>
        <translation>Su carpeta personal no está accesible en este momento.</translation>
    </message>
    <message>
        <source>Quarkel</source>
        <translation>Quarkel</translation>
    </message>
    <message>
        <source>This function is not supported in the Landscape Mode.</source>
        <translation>Esta función no está disponible en el modo horizontal.</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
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
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Func</source>
        <translation>Func</translation>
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
        <translation>Usuario</translation>
    </message>
    <message>
        <source>INPUT</source>
        <translation>ENTRADA</translation>
    </message>
    <message>
        <source>EXE</source>
        <translation>EXE</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>ans</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Version    </source>
        <translation>Versión     </translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>To access the update page,</source>
        <translation>Para acceder a la página de actualización,</translation>
    </message>
    <message>
        <source>click here: </source>
        <translation>haga clic aquí: </translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>●What is Quandrel?</source>
        <translation>●¿Qué es Quandrel?</translation>
    </message>
    <message>
        <source>Quandrel is a KORAX scientific calculator app equipped with functions needed for studying math. It provides access to the powerful handheld Quandrel math engine and calculation functions that are used for math instruction and experimentation around the globe, right on your mobile terminal.</source>
        <translation>Quandrel es una aplicación de calculadora científica de KORAX con las funciones necesarias para estudiar matemáticas. Ofrece acceso, directamente en su terminal móvil, al potente motor matemático de la calculadora portátil Quandrel y a las funciones de cálculo que se usan para la enseñanza y la experimentación matemática en todo el mundo.</translation>
    </message>
    <message>
        <source>・Applications</source>
        <translation>・Aplicaciones</translation>
    </message>
    <message>
        <source>・Functions</source>
        <translation>・Funciones</translation>
    </message>
    <message>
        <source>Visit our Education website at:</source>
        <translation>Visite nuestro sitio educativo:</translation>
    </message>
    <message>
        <source>Please make sure the %1 from the original installation is in the same directory as this program.</source>
        <translation>Asegúrese de que %1 de la instalación original esté en la misma carpeta que este programa.</translation>
    </message>
    <message>
        <source>Quandrel Manager has detected a %1 file from a
previous version.  It will automatically be converted to the
new Virtual Quandrel (.vqd) format.

Don&apos;t worry though, your old file will be preserved in case
you still wish to use it in an older version of Quandrel
Manager.</source>
        <translation>Quandrel Manager ha detectado un archivo %1 de una versión anterior. Se convertirá automáticamente al nuevo formato Virtual Quandrel (.vqd). No se preocupe: su archivo antiguo se conservará por si desea seguir usándolo en una versión anterior de Quandrel Manager.</translation>
    </message>
    <message>
        <source>Calculator Mode</source>
        <translation>Modo calculadora</translation>
    </message>
    <message>
        <source>Mobile Mode</source>
        <translation>Modo móvil</translation>
    </message>
    <message>
        <source>MathML export is not available in this version.</source>
        <translation>La exportación MathML no está disponible en esta versión.</translation>
    </message>
    <message>
        <source>Close the open dialog before you change the window mode.</source>
        <translation>Cierre el cuadro de diálogo abierto antes de cambiar el modo de ventana.</translation>
    </message>
    <message>
        <source>https://support.korax.example/storage/en/manual/pdf/EN/004/QuandrelII_UG_EN.pdf</source>
        <translation>https://support.korax.example/storage/es/manual/pdf/ES/004/QuandrelII_UG_ES.pdf</translation>
    </message>
    <message>
        <source>https://support.korax.example/storage/en/manual/pdf/EN/004/QDManager_App_EN.pdf</source>
        <translation>https://support.korax.example/storage/es/manual/pdf/ES/004/QDManager_App_ES.pdf</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_PRIVACYPOLICY.html</source>
        <translation>ES_QUANDRELAPP_PRIVACYPOLICY.html</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_EURA.html</source>
        <translation>ES_QUANDRELAPP_EURA.html</translation>
    </message>
    <message>
        <source>EN_QUANDRELAPP_EURA_PRIVACYPOLICY.html</source>
        <translation>ES_QUANDRELAPP_EURA_PRIVACYPOLICY.html</translation>
    </message>
    <message>
        <source>./QDManager_Subscription_EN.pdf</source>
        <translation>./QDManager_Subscription_ES.pdf</translation>
    </message>
    <message>
        <source>./A_English.html</source>
        <translation>./A-Spanish-European.html</translation>
    </message>
    <message>
        <source>Allow access to storage.</source>
        <translation>Permitir el acceso al almacenamiento.</translation>
    </message>
    <message>
        <source>Allow access to your photos.</source>
        <translation>Permitir el acceso a sus fotos.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Available memory is low.</source>
        <translation>Queda poca memoria disponible.</translation>
    </message>
    <message>
        <source>The file cannot be saved.</source>
        <translation>No se puede guardar el archivo.</translation>
    </message>
    <message>
        <source>Delete files you don&apos;t need.</source>
        <translation>Elimine los archivos que no necesite.</translation>
    </message>
    <message>
        <source>Create New Document</source>
        <translation>Crear un documento nuevo</translation>
    </message>
    <message>
        <source>Virtual File (*.vqd)</source>
        <translation>Archivo virtual (*.vqd)</translation>
    </message>
    <message>
        <source>All Files (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Welcome!

Thank you for switching to Quandrel Manager version %1

We will now automatically convert your last used data into a new Virtual
Quandrel file.</source>
        <translation>¡Bienvenido!

Gracias por cambiar a la versión %1 de Quandrel Manager.

Sus últimos datos se convertirán ahora automáticamente en un nuevo archivo virtual de Quandrel.</translation>
    </message>
    <message>
        <source>User&apos;s Guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Manager User&apos;s Guide</source>
        <translation>Guía del usuario del Manager</translation>
    </message>
    <message>
        <source>Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;                                             Exported Data Files (*.xqd);;                                             Flash Files (*.fls);;                                             MCS Files (*.mcs)</source>
        <translation>Archivos Quandrel (*.vqd *.xqd);;                                             Archivos virtuales (*.vqd);;                                             Archivos de datos exportados (*.xqd);;                                             Archivos Flash (*.fls);;                                             Archivos MCS (*.mcs)</translation>
    </message>
    <message>
        <source>Quandrel Files (*.vqd *.xqd);;                                             Virtual Files (*.vqd);;                                             Exported Data Files (*.xqd)</source>
        <translation>Archivos Quandrel (*.vqd *.xqd);;                                             Archivos virtuales (*.vqd);;                                             Archivos de datos exportados (*.xqd)</translation>
    </message>
</context>
<context>
    <name>QuandrelHomeFolderDialog</name>
    <message>
        <source>Home Folder</source>
        <translation>Carpeta personal</translation>
    </message>
    <message>
        <source>Choose your home folder</source>
        <translation>Elija su carpeta personal</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Ruta de la carpeta</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Browse for home folder</source>
        <translation>Elegir la carpeta personal</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Buscar en:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nombre de archivo:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Tipo de archivo:</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Carpeta superior</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Crear carpeta nueva</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renombrar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Mostrar archivos &amp;ocultos</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Nueva carpeta</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>%1 File</source>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Type</source>
        <comment>All other platforms</comment>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Equipo</translation>
    </message>
</context>
</TS>
