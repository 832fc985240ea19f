<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>TPXOExchangePage</name>
    <message>
        <source>&amp;GIFT file to import:</source>
        <translation>Archivo &amp;GIFT para importar:</translation>
    </message>
    <message>
        <source>GIFT files (*.gift *.txt);;All files (*)</source>
        <translation>Archivos GIFT (*.gift *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Single and multiple choice, short answers and true/false questions come in; their weights become costs and their feedback the grade text. &quot;$CATEGORY:&quot; lines make categories. Matching, numeric and essay questions are listed in the report.</source>
        <translation>Se importan las preguntas de opción única y múltiple, de respuesta corta y de verdadero/falso; sus pesos se convierten en valores y su retroalimentación en el texto de calificación. Las líneas «$CATEGORY:» crean categorías. Las preguntas de emparejamiento, numéricas y de ensayo se indican en el informe.</translation>
    </message>
    <message>
        <source>&amp;Aiken file to import:</source>
        <translation>Archivo &amp;Aiken para importar:</translation>
    </message>
    <message>
        <source>Aiken files (*.txt);;All files (*)</source>
        <translation>Archivos Aiken (*.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Each question with its options A, B, C ... and its ANSWER line becomes a single-choice question. Blocks that break the format are listed in the report with their line.</source>
        <translation>Cada pregunta con sus opciones A, B, C … y su línea ANSWER se convierte en una pregunta de opción única. Los bloques que no respetan el formato se indican en el informe con su línea.</translation>
    </message>
    <message>
        <source>&amp;GIFT file to write:</source>
        <translation>Archivo &amp;GIFT para escribir:</translation>
    </message>
    <message>
        <source>GIFT files (*.gift);;All files (*)</source>
        <translation>Archivos GIFT (*.gift);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Single and multiple choice and text questions are written with their categories and grade texts. Point-on-picture questions cannot be written as GIFT and are listed in the report.</source>
        <translation>Las preguntas de opción única y múltiple y las de texto se escriben con sus categorías y textos de calificación. Las preguntas de punto en imagen no se pueden escribir en GIFT y se indican en el informe.</translation>
    </message>
    <message>
        <source>QTI content packages (*.zip);;All files (*)</source>
        <translation>Paquetes de contenido QTI (*.zip);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choice, text entry, select point and hotspot items come in with their costs and pictures; each section of a test becomes a simple test. Other items are listed in the report.</source>
        <translation>Se importan los ítems de opción, de entrada de texto, de selección de punto y de zona activa con sus valores e imágenes; cada sección de una prueba se convierte en una prueba simple. Los demás ítems se indican en el informe.</translation>
    </message>
    <message>
        <source>Every question becomes an assessment item, every embedded file a package file and every simple test an assessment test.</source>
        <translation>Cada pregunta se convierte en un ítem de evaluación, cada archivo incrustado en un archivo del paquete y cada prueba simple en una prueba de evaluación.</translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importado: %1.</translation>
    </message>
    <message>
        <source>Exported %1.</source>
        <translation>Exportado: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s)</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new category(ies)</source>
        <translation>
            <numerusform>%n categoría nueva</numerusform>
            <numerusform>%n categorías nuevas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category(ies)</source>
        <translation>
            <numerusform>%n categoría</numerusform>
            <numerusform>%n categorías</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple test(s)</source>
        <translation>
            <numerusform>%n prueba simple</numerusform>
            <numerusform>%n pruebas simples</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s)</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> Skipped %n.</source>
        <translation>
            <numerusform> %n elemento omitido.</numerusform>
            <numerusform> %n elementos omitidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped %1</source>
        <translation>Omitido: %1</translation>
    </message>
    <message>
        <source> ... and %1 more.</source>
        <translation> … y %1 más.</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Opciones </translation>
    </message>
    <message>
        <source>Assing questions to category:</source>
        <translation>Asignar las preguntas a la categoría:</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>&amp;Make a simple test of the imported questions</source>
        <translation>&amp;Crear una prueba simple con las preguntas importadas</translation>
    </message>
    <message>
        <source>The schema changes only when the whole file has been read; the report lists every item left out.</source>
        <translation>El esquema solo cambia cuando se ha leído todo el archivo; el informe indica cada elemento omitido.</translation>
    </message>
    <message>
        <source>Write the simple tests as &amp;assessment tests</source>
        <translation>Escribir las pruebas simples como pruebas de &amp;evaluación</translation>
    </message>
    <message>
        <source>GIFT compares short answers without case; left out, such questions are listed in the report.</source>
        <translation>GIFT compara las respuestas cortas sin distinguir mayúsculas; si se omiten, esas preguntas se indican en el informe.</translation>
    </message>
    <message>
        <source>Each simple test becomes a test of one section.</source>
        <translation>Cada prueba simple se convierte en una prueba de una sección.</translation>
    </message>
    <message>
        <source>Format...</source>
        <translation>Formato...</translation>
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
        <source>Reading %1...</source>
        <translation>Leyendo %1...</translation>
    </message>
    <message>
        <source>Writing %1...</source>
        <translation>Escribiendo %1...</translation>
    </message>
    <message>
        <source>Nothing was imported. </source>
        <translation>No se importó nada. </translation>
    </message>
    <message>
        <source>Nothing was written. </source>
        <translation>No se escribió nada. </translation>
    </message>
    <message>
        <source>C&amp;ontent package to import:</source>
        <translation>&amp;Paquete de contenido para importar:</translation>
    </message>
    <message>
        <source>C&amp;ontent package to write:</source>
        <translation>&amp;Paquete de contenido para escribir:</translation>
    </message>
    <message>
        <source>B&amp;rowse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>Write case-&amp;sensitive text questions as short answers</source>
        <translation>Escribir las preguntas de texto con mayúsculas como &amp;respuestas cortas</translation>
    </message>
</context>
<context>
    <name>pxoexchange</name>
    <message>
        <source>Import GIFT</source>
        <translation>Importar GIFT</translation>
    </message>
    <message>
        <source>Import questions from a GIFT text file: choices, short answers, true/false, categories and feedback.</source>
        <translation>Importar preguntas de un archivo de texto GIFT: opciones, respuestas cortas, verdadero/falso, categorías y retroalimentación.</translation>
    </message>
    <message>
        <source>Import Aiken</source>
        <translation>Importar Aiken</translation>
    </message>
    <message>
        <source>Import single-choice questions from an Aiken text file.</source>
        <translation>Importar preguntas de opción única de un archivo de texto Aiken.</translation>
    </message>
    <message>
        <source>Export GIFT</source>
        <translation>Exportar GIFT</translation>
    </message>
    <message>
        <source>Write every question GIFT can hold to a GIFT text file.</source>
        <translation>Escribir en un archivo de texto GIFT todas las preguntas que GIFT admite.</translation>
    </message>
    <message>
        <source>Import QTI 3.0 content package</source>
        <translation>Importar paquete de contenido QTI 3.0</translation>
    </message>
    <message>
        <source>Import assessment items, pictures and tests from a QTI 3.0 content package (ZIP).</source>
        <translation>Importar ítems de evaluación, imágenes y pruebas de un paquete de contenido QTI 3.0 (ZIP).</translation>
    </message>
    <message>
        <source>Export QTI 3.0 content package</source>
        <translation>Exportar paquete de contenido QTI 3.0</translation>
    </message>
    <message>
        <source>Write every question, its pictures and the simple tests as a QTI 3.0 content package (ZIP).</source>
        <translation>Escribir cada pregunta, sus imágenes y las pruebas simples como paquete de contenido QTI 3.0 (ZIP).</translation>
    </message>
</context>
<context>
    <name>pxoimpex</name>
    <message>
        <source>Import from a text file</source>
        <translation>Importar de un archivo de texto</translation>
    </message>
    <message>
        <source>Import questions and answers from a text file.</source>
        <translation>Importar preguntas y respuestas de un archivo de texto.</translation>
    </message>
    <message>
        <source>Import from a test shema</source>
        <translation>Importar de un esquema de prueba</translation>
    </message>
    <message>
        <source>Import all suppotred objects (questions, answers, help items, ets...) from other test shema file.</source>
        <translation>Importar todos los objetos admitidos (preguntas, respuestas, elementos de ayuda, etc.) de otro archivo de esquema de prueba.</translation>
    </message>
    <message>
        <source>Add HTML line break (&quot;&lt;br&gt;&quot;) to text</source>
        <translation>Añadir salto de línea HTML («&lt;br&gt;») al texto</translation>
    </message>
    <message>
        <source>Use number of question as ID</source>
        <translation>Usar el número de la pregunta como ID</translation>
    </message>
    <message>
        <source>Remove answer char</source>
        <translation>Quitar la letra de la respuesta</translation>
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
        <source>HTML meta variables</source>
        <translation>Metavariables HTML</translation>
    </message>
    <message>
        <source>Binary data</source>
        <translation>Datos binarios</translation>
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
        <source>Help items</source>
        <translation>Elementos de ayuda</translation>
    </message>
    <message numerus="yes">
        <source>Successfully imported %d question(s) and %d answer(s).</source>
        <translation>
            <numerusform>Se importaron correctamente %d pregunta y %d respuesta(s).</numerusform>
            <numerusform>Se importaron correctamente %d preguntas y %d respuesta(s).</numerusform>
        </translation>
    </message>
    <message>
        <source>Reading file...</source>
        <translation>Leyendo el archivo...</translation>
    </message>
    <message>
        <source>Importing...</source>
        <translation>Importando...</translation>
    </message>
    <message>
        <source>%s|*%s|All files|*.*</source>
        <translation>%s|*%s|Todos los archivos|*.*</translation>
    </message>
    <message>
        <source>Import completed.</source>
        <translation>Importación completada.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; it was read as Windows-1252 (Western European): check its accented letters, quotes and dashes.</source>
        <translation>El archivo no es texto UTF-8; se leyó como Windows-1252 (Europa occidental): revise sus letras acentuadas, comillas y guiones.</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; is not a text file.</source>
        <translation>El archivo «%s» no es un archivo de texto.</translation>
    </message>
    <message>
        <source>The import failed and nothing was changed: %s</source>
        <translation>La importación falló y no se cambió nada: %s</translation>
    </message>
    <message>
        <source>The file is not a test schema, or it is damaged.</source>
        <translation>El archivo no es un esquema de prueba o está dañado.</translation>
    </message>
    <message>
        <source>The schema is protected by a password.</source>
        <translation>El esquema está protegido con contraseña.</translation>
    </message>
    <message>
        <source>The file &quot;%s&quot; cannot be read: %s</source>
        <translation>No se puede leer el archivo «%s»: %s</translation>
    </message>
    <message>
        <source>Skipped: line %d: %s</source>
        <translation>Omitido: línea %d: %s</translation>
    </message>
    <message>
        <source>Note: line %d: %s</source>
        <translation>Nota: línea %d: %s</translation>
    </message>
    <message>
        <source>no answers (no line &quot;A.&quot; after a blank line), so the block is no question</source>
        <translation>sin respuestas (ninguna línea «A.» tras una línea en blanco), así que el bloque no es una pregunta</translation>
    </message>
    <message>
        <source>the question has no text after its number</source>
        <translation>la pregunta no tiene texto después de su número</translation>
    </message>
    <message numerus="yes">
        <source>%d line(s) between the answers and &quot;Answer:&quot; were left out</source>
        <translation>
            <numerusform>Se omitió %d línea entre las respuestas y «Answer:»</numerusform>
            <numerusform>Se omitieron %d líneas entre las respuestas y «Answer:»</numerusform>
        </translation>
    </message>
    <message>
        <source>&quot;Answer:&quot; names &quot;%s&quot;, which is no answer of the question</source>
        <translation>«Answer:» indica «%s», que no es una respuesta de la pregunta</translation>
    </message>
    <message>
        <source>&quot;Answer:&quot; part &quot;%s&quot; marks answer %s only</source>
        <translation>La parte «%s» de «Answer:» solo marca la respuesta %s</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message>
        <source>... and %d more.</source>
        <translation>... y %d más.</translation>
    </message>
</context>
<context>
    <name>rizuzu::impex::TFileNameEdit</name>
    <message>
        <source>Browse</source>
        <translation>Examinar</translation>
    </message>
</context>
<context>
    <name>rizuzu::impex::TPXOImportExam</name>
    <message>
        <source>&amp;Select test shema file for import:</source>
        <translation>&amp;Seleccione el archivo de esquema de prueba para importar:</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Opciones </translation>
    </message>
    <message>
        <source>Select objects for import:</source>
        <translation>Seleccione los objetos para importar:</translation>
    </message>
</context>
<context>
    <name>rizuzu::impex::TPXOImportText</name>
    <message>
        <source>&amp;Select text file for import:</source>
        <translation>&amp;Seleccione el archivo de texto para importar:</translation>
    </message>
    <message>
        <source> Options </source>
        <translation> Opciones </translation>
    </message>
    <message>
        <source>Assing questions to category:</source>
        <translation>Asignar las preguntas a la categoría:</translation>
    </message>
</context>
<context>
    <name>rizuzu::impex::TPXOPage</name>
    <message>
        <source>Format...</source>
        <translation>Formato...</translation>
    </message>
</context>
</TS>
