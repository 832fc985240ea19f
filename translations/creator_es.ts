<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CreatorStrings</name>
    <message>
        <source>Provex Creator</source>
        <translation>Provex Creator</translation>
    </message>
    <message>
        <source>Do you want to save changes?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>Can&apos;t open %s.</source>
        <translation>No se puede abrir %s.</translation>
    </message>
    <message>
        <source>%s - Provex Creator</source>
        <translation>%s - Provex Creator</translation>
    </message>
    <message>
        <source>%s/%d</source>
        <translation>%s/%d</translation>
    </message>
    <message>
        <source>Icon file &apos;%s&apos; is corrupted.</source>
        <translation>El archivo de icono «%s» está dañado.</translation>
    </message>
    <message>
        <source>Can&apos;t delete question.
This question is member of a adaptive test.</source>
        <translation>No se puede eliminar la pregunta.
Esta pregunta forma parte de una prueba adaptativa.</translation>
    </message>
    <message>
        <source>[ All questions ]</source>
        <translation>[ Todas las preguntas ]</translation>
    </message>
    <message>
        <source>[ Undefined questions ]</source>
        <translation>[ Preguntas sin categoría ]</translation>
    </message>
    <message>
        <source>[ All answers ]</source>
        <translation>[ Todas las respuestas ]</translation>
    </message>
    <message>
        <source>[ Undefined answers ]</source>
        <translation>[ Respuestas sin pregunta ]</translation>
    </message>
    <message>
        <source>[none]</source>
        <translation>[ninguna]</translation>
    </message>
    <message>
        <source>&lt;new variable&gt;</source>
        <translation>&lt;nueva variable&gt;</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>%d kb</source>
        <translation>%d KB</translation>
    </message>
    <message>
        <source>The program was ended while %s had unsaved changes. They were saved to %s.</source>
        <translation>El programa se cerró mientras %s tenía cambios sin guardar. Se guardaron en %s.</translation>
    </message>
    <message>
        <source>a new schema</source>
        <translation>un esquema nuevo</translation>
    </message>
    <message>
        <source>Can&apos;t open %s.
The password is wrong.</source>
        <translation>No se puede abrir %s.
La contraseña es incorrecta.</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Dete&amp;ner</translation>
    </message>
    <message>
        <source>Searching</source>
        <translation>Buscando</translation>
    </message>
    <message numerus="yes">
        <source>Search is complete. %n items found.</source>
        <translation>
            <numerusform>Búsqueda terminada. Se encontró %n elemento.</numerusform>
            <numerusform>Búsqueda terminada. Se encontraron %n elementos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Search is complete. There are no results to display.</source>
        <translation>Búsqueda terminada. No hay resultados que mostrar.</translation>
    </message>
    <message>
        <source>Test analizer</source>
        <translation>Analizador de pruebas</translation>
    </message>
    <message>
        <source>Analize started at %s</source>
        <translation>Análisis iniciado el %s</translation>
    </message>
    <message>
        <source>Analize finished at %s</source>
        <translation>Análisis terminado el %s</translation>
    </message>
    <message>
        <source>Checking errors...</source>
        <translation>Comprobando errores...</translation>
    </message>
    <message>
        <source>Checking question %d of %d...</source>
        <translation>Comprobando la pregunta %d de %d...</translation>
    </message>
    <message>
        <source>Question %d: image sourse %s is not valid</source>
        <translation>Pregunta %d: el origen de imagen %s no es válido</translation>
    </message>
    <message>
        <source>Grage of question %d: image sourse %s is not valid</source>
        <translation>Explicación de la pregunta %d: el origen de imagen %s no es válido</translation>
    </message>
    <message>
        <source>Error: %s</source>
        <translation>Error: %s</translation>
    </message>
    <message>
        <source>Warning: %s</source>
        <translation>Advertencia: %s</translation>
    </message>
    <message>
        <source>Total: Errors %d; Warnings %d.</source>
        <translation>Total: errores %d; advertencias %d.</translation>
    </message>
    <message>
        <source>No errors or warnings found</source>
        <translation>No se encontraron errores ni advertencias</translation>
    </message>
    <message>
        <source>Question %d: page is not loaded in %d seconds</source>
        <translation>Pregunta %d: la página no se cargó en %d segundos</translation>
    </message>
    <message>
        <source>Grage of question %d: page is not loaded in %d seconds</source>
        <translation>Explicación de la pregunta %d: la página no se cargó en %d segundos</translation>
    </message>
    <message>
        <source>Question %d: page is not made: %s</source>
        <translation>Pregunta %d: no se pudo crear la página: %s</translation>
    </message>
    <message numerus="yes">
        <source>Analize stopped after %1 of %n questions</source>
        <translation>
            <numerusform>Análisis detenido después de %1 de %n pregunta</numerusform>
            <numerusform>Análisis detenido después de %1 de %n preguntas</numerusform>
        </translation>
    </message>
    <message>
        <source>%s: picture %s is not stored in the schema</source>
        <translation>%s: la imagen %s no está guardada en el esquema</translation>
    </message>
    <message>
        <source>%s: picture %s names the schema by its place on this computer</source>
        <translation>%s: la imagen %s hace referencia al esquema por su ubicación en este equipo</translation>
    </message>
    <message numerus="yes">
        <source>%n links now point into the schema.</source>
        <translation>
            <numerusform>%n enlace apunta ahora al esquema.</numerusform>
            <numerusform>%n enlaces apuntan ahora al esquema.</numerusform>
        </translation>
    </message>
    <message>
        <source>Preview [%s]</source>
        <translation>Vista previa [%s]</translation>
    </message>
</context>
<context>
    <name>ShortCutText</name>
    <message>
        <source>BkSp</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>RePág</translation>
    </message>
    <message>
        <source>PgDn</source>
        <translation>AvPág</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Shift+</source>
        <translation>Mayús+</translation>
    </message>
    <message>
        <source>Ctrl+</source>
        <translation>Ctrl+</translation>
    </message>
    <message>
        <source>Alt+</source>
        <translation>Alt+</translation>
    </message>
</context>
<context>
    <name>TBackgroundJob</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>rizuzu::TBinDataList</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Encoded</source>
        <translation>Codificado</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAnalize</name>
    <message>
        <source>Analize &amp;log:</source>
        <translation>&amp;Registro del análisis:</translation>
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
        <source>Store &amp;pictures</source>
        <translation>&amp;Guardar imágenes</translation>
    </message>
    <message>
        <source>Store the pictures linked from files in the schema</source>
        <translation>Guardar en el esquema las imágenes enlazadas desde archivos</translation>
    </message>
    <message>
        <source>the page cannot be kept for loading</source>
        <translation>la página no se puede conservar para cargarla</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFFind</name>
    <message>
        <source>[none]</source>
        <translation>[ninguna]</translation>
    </message>
    <message>
        <source>&amp;Text to find:</source>
        <translation>&amp;Texto a buscar:</translation>
    </message>
    <message>
        <source>&amp;Case sensitive</source>
        <translation>&amp;Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>&amp;Whole words only</source>
        <translation>Solo palabras co&amp;mpletas</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source> Scope </source>
        <translation> Ámbito </translation>
    </message>
    <message>
        <source>&amp;Categories</source>
        <translation>&amp;Categorías</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>&amp;Preguntas</translation>
    </message>
    <message>
        <source>&amp;Answers</source>
        <translation>&amp;Respuestas</translation>
    </message>
    <message>
        <source>&amp;Help Items</source>
        <translation>A&amp;yudas</translation>
    </message>
    <message>
        <source> View </source>
        <translation> Vista </translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Elementos</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFMain</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open..</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <source>&amp;Templates...</source>
        <translation>&amp;Plantillas...</translation>
    </message>
    <message>
        <source>Impo&amp;rt and Export...</source>
        <translation>Impo&amp;rtar y exportar...</translation>
    </message>
    <message>
        <source>&amp;Analize...</source>
        <translation>&amp;Analizar...</translation>
    </message>
    <message>
        <source>&amp;Class Results...</source>
        <translation>Resultados de la &amp;clase...</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>Thumbnails</source>
        <translation>Miniaturas</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>&amp;Preview...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Simple tests</source>
        <translation>Pruebas simples</translation>
    </message>
    <message>
        <source>Adaptive tests</source>
        <translation>Pruebas adaptativas</translation>
    </message>
    <message>
        <source>Help Items</source>
        <translation>Ayudas</translation>
    </message>
    <message>
        <source>HTML Meta Variables</source>
        <translation>Metavariables HTML</translation>
    </message>
    <message>
        <source>Binary Data</source>
        <translation>Datos binarios</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>A&amp;gregar...</translation>
    </message>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Created/Version:</source>
        <translation>Creado/Versión:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>Fabricante:</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Short title:</source>
        <translation>Título corto:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Derechos de autor:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Total scope:</source>
        <translation>Puntuación total:</translation>
    </message>
    <message>
        <source>Passing scope:</source>
        <translation>Puntos para aprobar:</translation>
    </message>
    <message>
        <source>Time (min):</source>
        <translation>Tiempo (min):</translation>
    </message>
    <message>
        <source>Icon:</source>
        <translation>Icono:</translation>
    </message>
    <message>
        <source>&amp;Change...</source>
        <translation>&amp;Cambiar...</translation>
    </message>
    <message>
        <source>Ad&amp;vansed...</source>
        <translation>A&amp;vanzado...</translation>
    </message>
    <message>
        <source>&amp;EULA...</source>
        <translation>&amp;EULA...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Icon files (*.ico)</source>
        <translation>Archivos de icono (*.ico)</translation>
    </message>
    <message>
        <source>Images (*.gif *.jpg *.jpeg)</source>
        <translation>Imágenes (*.gif *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Provex Schema Files (*.sch)</source>
        <translation>Archivos de esquema de Provex (*.sch)</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>   [question %1]</source>
        <translation>   [pregunta %1]</translation>
    </message>
    <message>
        <source>Opening %1...</source>
        <translation>Abriendo %1...</translation>
    </message>
    <message>
        <source>Saving %1...</source>
        <translation>Guardando %1...</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFPreview</name>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
</TS>
