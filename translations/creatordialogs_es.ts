<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>DialogTexts</name>
    <message>
        <source>Shortcut &quot;%1&quot; already in use.</source>
        <translation>El atajo «%1» ya está en uso.</translation>
    </message>
    <message>
        <source>Confirmation password is not identical.</source>
        <translation>La confirmación no coincide con la contraseña.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.
Only http and https addresses are opened.</source>
        <translation>«%1» no es una dirección web.
Solo se abren direcciones http y https.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address.</source>
        <translation>«%1» no es una dirección de correo electrónico.</translation>
    </message>
    <message>
        <source>No program could open &quot;%1&quot;.</source>
        <translation>Ningún programa pudo abrir «%1».</translation>
    </message>
</context>
<context>
    <name>EditorParts</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>ExternalEditor</name>
    <message>
        <source>Edit in an outside editor</source>
        <translation>Editar en un editor externo</translation>
    </message>
</context>
<context>
    <name>SchemaPictures</name>
    <message>
        <source>Question %1</source>
        <translation>Pregunta %1</translation>
    </message>
    <message>
        <source>Grade of question %1</source>
        <translation>Explicación de la pregunta %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Respuesta %1</translation>
    </message>
    <message>
        <source>Help item %1</source>
        <translation>Elemento de ayuda %1</translation>
    </message>
</context>
<context>
    <name>TPluginLibrary</name>
    <message>
        <source>no export %1</source>
        <translation>no exporta %1</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddAdaptiveTest</name>
    <message>
        <source>Edit adaptive test</source>
        <translation>Editar prueba adaptativa</translation>
    </message>
    <message>
        <source>Add adaptive test</source>
        <translation>Añadir prueba adaptativa</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Time (min):</source>
        <translation>Tiempo (min):</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Propiedades...</translation>
    </message>
    <message>
        <source>define question</source>
        <translation>definir pregunta</translation>
    </message>
    <message>
        <source>This question is already in the tree.</source>
        <translation>Esta pregunta ya está en el árbol.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddAnswer</name>
    <message>
        <source>Edit answer</source>
        <translation>Editar respuesta</translation>
    </message>
    <message>
        <source>Add answer</source>
        <translation>Añadir respuesta</translation>
    </message>
    <message>
        <source>Question:</source>
        <translation>Pregunta:</translation>
    </message>
    <message>
        <source>Cost:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddBinData</name>
    <message>
        <source>Edit binary data</source>
        <translation>Editar datos binarios</translation>
    </message>
    <message>
        <source>Add binary data</source>
        <translation>Añadir datos binarios</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Data File:</source>
        <translation>Archivo de datos:</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>Size of file more that %1 kb and can&apos;t be strored.</source>
        <translation>El archivo ocupa más de %1 KB y no se puede guardar.</translation>
    </message>
    <message>
        <source>Can&apos;t read file: &quot;%1&quot;.</source>
        <translation>No se puede leer el archivo «%1».</translation>
    </message>
    <message>
        <source>File named &apos;%1&apos; already exists in test shema.</source>
        <translation>Ya existe un archivo llamado «%1» en el esquema de la prueba.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddCategory</name>
    <message>
        <source>Edit category</source>
        <translation>Editar categoría</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Añadir categoría</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Questions:</source>
        <translation>Preguntas:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddHelpItem</name>
    <message>
        <source>Edit help item</source>
        <translation>Editar elemento de ayuda</translation>
    </message>
    <message>
        <source>Add help item</source>
        <translation>Añadir elemento de ayuda</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddQuestion</name>
    <message>
        <source>Single-answer</source>
        <translation>Respuesta única</translation>
    </message>
    <message>
        <source>Multi-answers</source>
        <translation>Respuesta múltiple</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Case-sensitive text</source>
        <translation>Texto (distingue mayúsculas)</translation>
    </message>
    <message>
        <source>Point on pictute</source>
        <translation>Punto en imagen</translation>
    </message>
    <message>
        <source>Edit question</source>
        <translation>Editar pregunta</translation>
    </message>
    <message>
        <source>Add question</source>
        <translation>Añadir pregunta</translation>
    </message>
    <message>
        <source>All answers must be correct</source>
        <translation>Todas las respuestas deben ser correctas</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Mark an area on the picture</source>
        <translation>Marcar un área en la imagen</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Choose the picture: one of the schema&apos;s or a file</source>
        <translation>Elegir la imagen: una del esquema o un archivo</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Answers:</source>
        <translation>Respuestas:</translation>
    </message>
    <message>
        <source>Value:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Respuestas</translation>
    </message>
    <message>
        <source>Invalid graphic file %1.
The file must be a jpeg image.</source>
        <translation>Archivo gráfico no válido: %1.
El archivo debe ser una imagen JPEG.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddTemplate</name>
    <message>
        <source>Edit template</source>
        <translation>Editar plantilla</translation>
    </message>
    <message>
        <source>Add template</source>
        <translation>Añadir plantilla</translation>
    </message>
    <message>
        <source>&amp;Hot key:</source>
        <translation>A&amp;tajo de teclado:</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Explicación</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAddTest</name>
    <message>
        <source>Edit simple test</source>
        <translation>Editar prueba simple</translation>
    </message>
    <message>
        <source>Add simple test</source>
        <translation>Añadir prueba simple</translation>
    </message>
    <message>
        <source>Caption:</source>
        <translation>Título:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAdvansed</name>
    <message>
        <source>Scope</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Show score result</source>
        <translation>Mostrar la puntuación</translation>
    </message>
    <message>
        <source>Show score result by categories</source>
        <translation>Mostrar la puntuación por categorías</translation>
    </message>
    <message>
        <source>Custom test</source>
        <translation>Prueba personalizada</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Definido por el usuario</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Grade Items</source>
        <translation>Calificación inmediata</translation>
    </message>
    <message>
        <source>Randomize Choices</source>
        <translation>Orden aleatorio de respuestas</translation>
    </message>
    <message>
        <source>Advansed options</source>
        <translation>Opciones avanzadas</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Direcciones</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>Varios</translation>
    </message>
    <message>
        <source>Settings:</source>
        <translation>Ajustes:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>Confirmar contraseña:</translation>
    </message>
    <message>
        <source>Open the address</source>
        <translation>Abrir la dirección</translation>
    </message>
    <message>
        <source>Write to the address</source>
        <translation>Escribir a la dirección</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>Mail:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source> Interactive button caption </source>
        <translation> Texto del botón interactivo </translation>
    </message>
</context>
<context>
    <name>rizuzu::TFHelpPointAnswer</name>
    <message>
        <source>Point-On-Pictupe answers creator</source>
        <translation>Creador de respuestas de punto en imagen</translation>
    </message>
    <message>
        <source>&amp;Value:</source>
        <translation>&amp;Valor:</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>From %1, %2 to %3, %4</source>
        <translation>De %1, %2 a %3, %4</translation>
    </message>
    <message>
        <source>Cursor at %1, %2.</source>
        <translation>Cursor en %1, %2.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFImportExport</name>
    <message>
        <source>The action ended without a report.</source>
        <translation>La acción terminó sin informe.</translation>
    </message>
    <message>
        <source>Import and Export Wizard</source>
        <translation>Asistente de importación y exportación</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <translation>&amp;Siguiente &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>C&amp;hoose an action to perform:</source>
        <translation>&amp;Elija la acción que desea realizar:</translation>
    </message>
    <message>
        <source> Description </source>
        <translation> Descripción </translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Finalizar</translation>
    </message>
    <message>
        <source>The plug-in &quot;%1&quot; cannot be loaded: %2</source>
        <translation>No se puede cargar el complemento «%1»: %2</translation>
    </message>
    <message>
        <source>The plug-in &quot;%1&quot; made no page for this action.</source>
        <translation>El complemento «%1» no creó ninguna página para esta acción.</translation>
    </message>
    <message>
        <source>The action failed.</source>
        <translation>La acción ha fallado.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFSelectQuestion</name>
    <message>
        <source>Select question</source>
        <translation>Seleccionar pregunta</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>[ All questions ]</source>
        <translation>[ Todas las preguntas ]</translation>
    </message>
    <message>
        <source>[ Undefined questions ]</source>
        <translation>[ Preguntas sin categoría ]</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFTemplates</name>
    <message>
        <source>Templates</source>
        <translation>Plantillas</translation>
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
        <source>Help Items</source>
        <translation>Elementos de ayuda</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>Aña&amp;dir...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;Properties...</source>
        <translation>&amp;Propiedades...</translation>
    </message>
    <message>
        <source>Hot key</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Explicación</translation>
    </message>
</context>
<context>
    <name>rizuzu::THotKeyEdit</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>rizuzu::TQuestionList</name>
    <message>
        <source>Questions:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
</context>
<context>
    <name>rizuzu::TTextEditPanel</name>
    <message>
        <source>A file...</source>
        <translation>Un archivo...</translation>
    </message>
    <message>
        <source>Choose a picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.gif *.bmp *.svg *.webp)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.gif *.bmp *.svg *.webp)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Link a file by its path (not stored)</source>
        <translation>Enlazar un archivo por su ruta (no se guarda)</translation>
    </message>
    <message>
        <source>B</source>
        <comment>initial of bold</comment>
        <translation>N</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>I</source>
        <comment>initial of italic</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>U</source>
        <comment>initial of underline</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>%1 List</source>
        <comment>%1 is the bullet sign</comment>
        <translation>%1 Lista</translation>
    </message>
    <message>
        <source>Bulleted list</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>1. List</source>
        <translation>1. Lista</translation>
    </message>
    <message>
        <source>Numbered list</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>A picture from the schema or from a file</source>
        <translation>Una imagen del esquema o de un archivo</translation>
    </message>
    <message>
        <source>Help link</source>
        <translation>Enlace de ayuda</translation>
    </message>
    <message>
        <source>A link that opens a help item of the question</source>
        <translation>Un enlace que abre un elemento de ayuda de la pregunta</translation>
    </message>
    <message>
        <source>(no help items)</source>
        <translation>(sin elementos de ayuda)</translation>
    </message>
</context>
<context>
    <name>rizuzu::authoring::TFEula</name>
    <message>
        <source>License Agreement</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
</TS>
