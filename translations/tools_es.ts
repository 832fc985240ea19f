<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Exchange</name>
    <message>
        <source>a question without options</source>
        <translation>una pregunta sin opciones</translation>
    </message>
    <message>
        <source>the question has no &quot;ANSWER:&quot; line</source>
        <translation>la pregunta no tiene línea «ANSWER:»</translation>
    </message>
    <message>
        <source>&quot;ANSWER:&quot; without a question</source>
        <translation>«ANSWER:» sin pregunta</translation>
    </message>
    <message>
        <source>a question needs two options at least</source>
        <translation>una pregunta necesita al menos dos opciones</translation>
    </message>
    <message>
        <source>the answer must be one letter</source>
        <translation>la respuesta debe ser una sola letra</translation>
    </message>
    <message>
        <source>the answer names no option of the question</source>
        <translation>la respuesta no nombra ninguna opción de la pregunta</translation>
    </message>
    <message>
        <source>an option before the question&apos;s text</source>
        <translation>una opción antes del texto de la pregunta</translation>
    </message>
    <message>
        <source>the option&apos;s letter is used twice</source>
        <translation>la letra de la opción se usa dos veces</translation>
    </message>
    <message>
        <source>expected an option (&quot;B. text&quot;) or &quot;ANSWER:&quot;</source>
        <translation>se esperaba una opción («B. texto») o «ANSWER:»</translation>
    </message>
    <message>
        <source>line %1: a question without options (the file ends at line %2)</source>
        <translation>línea %1: una pregunta sin opciones (el archivo termina en la línea %2)</translation>
    </message>
    <message>
        <source>line %1: the question has no &quot;ANSWER:&quot; line (the file ends at line %2)</source>
        <translation>línea %1: la pregunta no tiene línea «ANSWER:» (el archivo termina en la línea %2)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the file: %1.</source>
        <translation>No se puede leer el archivo: %1.</translation>
    </message>
    <message>
        <source>The file is not UTF-8 text; save it as UTF-8 first.</source>
        <translation>El archivo no es texto UTF-8; guárdelo primero como UTF-8.</translation>
    </message>
    <message>
        <source>Not enough memory to import the file; nothing was imported.</source>
        <translation>No hay memoria suficiente para importar el archivo; no se importó nada.</translation>
    </message>
    <message>
        <source>Aiken files are read, not written.</source>
        <translation>Los archivos Aiken solo se leen, no se escriben.</translation>
    </message>
    <message>
        <source>write failed: %1</source>
        <translation>error de escritura: %1</translation>
    </message>
    <message>
        <source>question %1 (ID %2)</source>
        <translation>pregunta %1 (ID %2)</translation>
    </message>
    <message>
        <source>point-on-picture questions cannot be written as GIFT</source>
        <translation>las preguntas de punto en imagen no se pueden escribir como GIFT</translation>
    </message>
    <message>
        <source>it has no answers</source>
        <translation>no tiene respuestas</translation>
    </message>
    <message>
        <source>no answer has a positive cost</source>
        <translation>ninguna respuesta tiene un valor positivo</translation>
    </message>
    <message>
        <source>GIFT has no case-sensitive short answer</source>
        <translation>GIFT no tiene respuestas cortas que distingan mayúsculas</translation>
    </message>
    <message>
        <source>written as a short answer, which GIFT compares without case</source>
        <translation>escrita como respuesta corta, que GIFT compara sin distinguir mayúsculas</translation>
    </message>
    <message>
        <source>the number of answers to give and strict grading have no GIFT form</source>
        <translation>el número de respuestas que dar y la calificación estricta no tienen forma en GIFT</translation>
    </message>
    <message>
        <source>question %1: its category has no title; written without one</source>
        <translation>pregunta %1: su categoría no tiene título; se escribe sin él</translation>
    </message>
    <message>
        <source>the title is not closed with &quot;::&quot;</source>
        <translation>el título no se cierra con «::»</translation>
    </message>
    <message>
        <source>no answers between &quot;{&quot; and &quot;}&quot; (a description is not a question)</source>
        <translation>no hay respuestas entre «{» y «}» (una descripción no es una pregunta)</translation>
    </message>
    <message>
        <source>the answers opened here are not closed with &quot;}&quot;</source>
        <translation>las respuestas abiertas aquí no se cierran con «}»</translation>
    </message>
    <message>
        <source>a second answer block in one question</source>
        <translation>un segundo bloque de respuestas en una pregunta</translation>
    </message>
    <message>
        <source>essay questions cannot be kept in a schema</source>
        <translation>las preguntas de ensayo no se pueden guardar en un esquema</translation>
    </message>
    <message>
        <source>numeric questions cannot be kept in a schema</source>
        <translation>las preguntas numéricas no se pueden guardar en un esquema</translation>
    </message>
    <message>
        <source>an answer must begin with &quot;=&quot; or &quot;~&quot;</source>
        <translation>una respuesta debe empezar con «=» o «~»</translation>
    </message>
    <message>
        <source>the weight is not a percentage between -100 and 100</source>
        <translation>el peso no es un porcentaje entre -100 y 100</translation>
    </message>
    <message>
        <source>matching questions cannot be kept in a schema</source>
        <translation>las preguntas de emparejamiento no se pueden guardar en un esquema</translation>
    </message>
    <message>
        <source>a choice needs two answers at least</source>
        <translation>una pregunta de elección necesita al menos dos respuestas</translation>
    </message>
    <message>
        <source>no answer is correct (no &quot;=&quot; and no positive weight)</source>
        <translation>ninguna respuesta es correcta (ni «=» ni peso positivo)</translation>
    </message>
    <message>
        <source>line %1: negative weights became cost 0</source>
        <translation>línea %1: los pesos negativos se convirtieron en valor 0</translation>
    </message>
    <message>
        <source>line %1: weights rounded to whole costs</source>
        <translation>línea %1: pesos redondeados a valores enteros</translation>
    </message>
    <message>
        <source>Cannot open the file: %1.</source>
        <translation>No se puede abrir el archivo: %1.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>El archivo no es un archivo ZIP.</translation>
    </message>
    <message>
        <source>The archive holds more than %1 entries.</source>
        <translation>El archivo comprimido contiene más de %1 entradas.</translation>
    </message>
    <message>
        <source>The package has no file &quot;%1&quot;.</source>
        <translation>El paquete no tiene ningún archivo «%1».</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; cannot be read.</source>
        <translation>El archivo «%1» del paquete no se puede leer.</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; is damaged.</source>
        <translation>El archivo «%1» del paquete está dañado.</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; unpacks to more than %2; the package is refused.</source>
        <translation>El archivo «%1» del paquete ocupa al descomprimirse más de %2; se rechaza el paquete.</translation>
    </message>
    <message>
        <source>The package unpacks to more than %1; it is refused.</source>
        <translation>El paquete ocupa al descomprimirse más de %1; se rechaza.</translation>
    </message>
    <message>
        <source>The package names &quot;%1&quot;, %2; it is refused.</source>
        <translation>El paquete nombra «%1», %2; se rechaza.</translation>
    </message>
    <message>
        <source>an empty path</source>
        <translation>una ruta vacía</translation>
    </message>
    <message>
        <source>a path with characters no archive path holds</source>
        <translation>una ruta con caracteres que ninguna ruta de archivo comprimido admite</translation>
    </message>
    <message>
        <source>a path outside the archive</source>
        <translation>una ruta fuera del archivo comprimido</translation>
    </message>
    <message>
        <source>a place outside the archive</source>
        <translation>un lugar fuera del archivo comprimido</translation>
    </message>
    <message>
        <source>no file</source>
        <translation>ningún archivo</translation>
    </message>
    <message>
        <source>%1 declares a document type; its entities are not expanded, and the file is refused.</source>
        <translation>%1 declara un tipo de documento; sus entidades no se expanden y el archivo se rechaza.</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (%2 at byte %3).</source>
        <translation>%1 no es XML bien formado (%2 en el byte %3).</translation>
    </message>
    <message>
        <source>The package would hold more than %1 files, which no import reads; export fewer questions at a time.</source>
        <translation>El paquete contendría más de %1 archivos, algo que ninguna importación lee; exporte menos preguntas cada vez.</translation>
    </message>
    <message>
        <source>The package&apos;s file &quot;%1&quot; would be larger than %2, which no import reads.</source>
        <translation>El archivo «%1» del paquete ocuparía más de %2, algo que ninguna importación lee.</translation>
    </message>
    <message>
        <source>The package would unpack to more than %1, which no import reads; export fewer questions at a time.</source>
        <translation>El paquete ocuparía al descomprimirse más de %1, algo que ninguna importación lee; exporte menos preguntas cada vez.</translation>
    </message>
    <message>
        <source>Cannot make the package in memory.</source>
        <translation>No se puede crear el paquete en memoria.</translation>
    </message>
    <message>
        <source>Cannot add &quot;%1&quot; to the package.</source>
        <translation>No se puede añadir «%1» al paquete.</translation>
    </message>
    <message>
        <source>Cannot finish the package.</source>
        <translation>No se puede terminar el paquete.</translation>
    </message>
    <message>
        <source>Cannot read the package back.</source>
        <translation>No se puede volver a leer el paquete.</translation>
    </message>
    <message>
        <source>%1: its picture &quot;%2&quot; cannot be found</source>
        <translation>%1: no se encuentra su imagen «%2»</translation>
    </message>
    <message>
        <source>only the first line of an answer is compared, and only it is written</source>
        <translation>solo se compara la primera línea de una respuesta, y solo ella se escribe</translation>
    </message>
    <message>
        <source>simple test &quot;%1&quot;: question ID %2 is not in the package</source>
        <translation>prueba simple «%1»: la pregunta con ID %2 no está en el paquete</translation>
    </message>
    <message>
        <source>the schema&apos;s own fields are not kept in the package: %1</source>
        <translation>los campos propios del esquema no se guardan en el paquete: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n adaptive test: QTI tests cannot branch on the answers, so other players will not see it (kept in rizuzu/schema.sch for this program)</source>
        <translation>
            <numerusform>%n prueba adaptativa: las pruebas QTI no pueden ramificarse según las respuestas, así que otros reproductores no la verán (se guarda en rizuzu/schema.sch para este programa)</numerusform>
            <numerusform>%n pruebas adaptativas: las pruebas QTI no pueden ramificarse según las respuestas, así que otros reproductores no las verán (se guardan en rizuzu/schema.sch para este programa)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n adaptive tests: QTI tests cannot branch on the answers, so other players will not see them (kept in rizuzu/schema.sch for this program)</source>
        <translation>
            <numerusform>%n prueba adaptativa: las pruebas QTI no pueden ramificarse según las respuestas, así que otros reproductores no la verán (se guarda en rizuzu/schema.sch para este programa)</numerusform>
            <numerusform>%n pruebas adaptativas: las pruebas QTI no pueden ramificarse según las respuestas, así que otros reproductores no las verán (se guardan en rizuzu/schema.sch para este programa)</numerusform>
        </translation>
    </message>
    <message>
        <source>file &quot;%1&quot;: kept as &quot;%2&quot;, but the programs show only JPEG pictures in point-on-picture questions</source>
        <translation>archivo «%1»: se guarda como «%2», pero los programas solo muestran imágenes JPEG en las preguntas de punto en imagen</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;: not a schema; the items are read as QTI alone</source>
        <translation>archivo «%1»: no es un esquema; los ítems se leen solo como QTI</translation>
    </message>
    <message>
        <source>embedded file &quot;%1&quot;: not in the package</source>
        <translation>archivo incrustado «%1»: no está en el paquete</translation>
    </message>
    <message>
        <source>the schema&apos;s title, options, help items, adaptive tests and meta variables are taken only into an empty schema</source>
        <translation>el título, las opciones, los elementos de ayuda, las pruebas adaptativas y las metavariables del esquema solo se importan en un esquema vacío</translation>
    </message>
    <message>
        <source>adaptive test &quot;%1&quot;: it asks a question that was not imported; left out</source>
        <translation>prueba adaptativa «%1»: hace una pregunta que no se importó; se omite</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: negative scores became cost 0</source>
        <translation>ítem «%1»: las puntuaciones negativas se convirtieron en valor 0</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: scores rounded to whole costs</source>
        <translation>ítem «%1»: puntuaciones redondeadas a valores enteros</translation>
    </message>
    <message>
        <source>The item &quot;%1&quot;</source>
        <translation>El ítem «%1»</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;: %2</source>
        <translation>archivo «%1»: %2</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;: not an assessment item</source>
        <translation>archivo «%1»: no es un ítem de evaluación</translation>
    </message>
    <message>
        <source>The test &quot;%1&quot;</source>
        <translation>La prueba «%1»</translation>
    </message>
    <message>
        <source>file &quot;%1&quot;: not an assessment test</source>
        <translation>archivo «%1»: no es una prueba de evaluación</translation>
    </message>
    <message>
        <source>test &quot;%1&quot;: item &quot;%2&quot; was not imported and is left out</source>
        <translation>prueba «%1»: el ítem «%2» no se importó y se omite</translation>
    </message>
    <message>
        <source>The file is not a content package: it has no imsmanifest.xml.</source>
        <translation>El archivo no es un paquete de contenido: no tiene imsmanifest.xml.</translation>
    </message>
    <message>
        <source>The package&apos;s imsmanifest.xml</source>
        <translation>El imsmanifest.xml del paquete</translation>
    </message>
    <message>
        <source>The package&apos;s imsmanifest.xml is not a manifest.</source>
        <translation>El imsmanifest.xml del paquete no es un manifiesto.</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: the file is not in the package</source>
        <translation>ítem «%1»: el archivo no está en el paquete</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: QTI 2 items are not read, only QTI 3.0</source>
        <translation>ítem «%1»: los ítems QTI 2 no se leen, solo QTI 3.0</translation>
    </message>
    <message>
        <source>test &quot;%1&quot;: the file is not in the package</source>
        <translation>prueba «%1»: el archivo no está en el paquete</translation>
    </message>
    <message>
        <source>it has no item body</source>
        <translation>no tiene cuerpo de ítem</translation>
    </message>
    <message>
        <source>it has no interaction</source>
        <translation>no tiene ninguna interacción</translation>
    </message>
    <message>
        <source>it has %1 interactions; a question holds one</source>
        <translation>tiene %1 interacciones; una pregunta admite una</translation>
    </message>
    <message>
        <source>the %1 is not supported</source>
        <translation>no se admite %1</translation>
    </message>
    <message>
        <source>no response declaration for &quot;%1&quot;</source>
        <translation>no hay declaración de respuesta para «%1»</translation>
    </message>
    <message>
        <source>it names no correct response</source>
        <translation>no indica ninguna respuesta correcta</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: its own response processing was read as the mapping</source>
        <translation>ítem «%1»: su propio procesamiento de respuestas se leyó como la asignación</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: its own response processing was read as the correct response</source>
        <translation>ítem «%1»: su propio procesamiento de respuestas se leyó como la respuesta correcta</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: answers compared with and without case; all are compared without</source>
        <translation>ítem «%1»: respuestas comparadas distinguiendo y sin distinguir mayúsculas; todas se comparan sin distinguir</translation>
    </message>
    <message>
        <source>it names no accepted answer</source>
        <translation>no indica ninguna respuesta aceptada</translation>
    </message>
    <message>
        <source>it has no picture</source>
        <translation>no tiene imagen</translation>
    </message>
    <message>
        <source>its picture &quot;%1&quot; is not in the package</source>
        <translation>su imagen «%1» no está en el paquete</translation>
    </message>
    <message>
        <source>its areas are not given (no area mapping)</source>
        <translation>sus áreas no están indicadas (sin asignación de áreas)</translation>
    </message>
    <message>
        <source>only rectangle areas can be kept</source>
        <translation>solo se pueden conservar áreas rectangulares</translation>
    </message>
    <message>
        <source>it has no area that scores</source>
        <translation>no tiene ningún área que puntúe</translation>
    </message>
    <message>
        <source>item &quot;%1&quot;: the feedback &quot;%2&quot; is shown only for some responses, which a schema cannot express; it is left out</source>
        <translation>ítem «%1»: la retroalimentación «%2» solo se muestra para algunas respuestas, algo que un esquema no puede expresar; se omite</translation>
    </message>
    <message numerus="yes">
        <source>%n question</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n questions</source>
        <translation>
            <numerusform>%n pregunta</numerusform>
            <numerusform>%n preguntas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answers</source>
        <translation>
            <numerusform>%n respuesta</numerusform>
            <numerusform>%n respuestas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new category</source>
        <translation>
            <numerusform>%n categoría nueva</numerusform>
            <numerusform>%n categorías nuevas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new categories</source>
        <translation>
            <numerusform>%n categoría nueva</numerusform>
            <numerusform>%n categorías nuevas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n category</source>
        <translation>
            <numerusform>%n categoría</numerusform>
            <numerusform>%n categorías</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n categories</source>
        <translation>
            <numerusform>%n categoría</numerusform>
            <numerusform>%n categorías</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple test</source>
        <translation>
            <numerusform>%n prueba simple</numerusform>
            <numerusform>%n pruebas simples</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n simple tests</source>
        <translation>
            <numerusform>%n prueba simple</numerusform>
            <numerusform>%n pruebas simples</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n picture</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pictures</source>
        <translation>
            <numerusform>%n imagen</numerusform>
            <numerusform>%n imágenes</numerusform>
        </translation>
    </message>
    <message>
        <source>Imported %1.</source>
        <translation>Importado: %1.</translation>
    </message>
    <message>
        <source>Exported %1.</source>
        <translation>Exportado: %1.</translation>
    </message>
    <message>
        <source>Skipped: %1</source>
        <translation>Omitido: %1</translation>
    </message>
    <message>
        <source>Note: %1</source>
        <translation>Nota: %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more findings not listed</source>
        <translation>
            <numerusform>... y %n hallazgo más no listado</numerusform>
            <numerusform>... y %n hallazgos más no listados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n.</source>
        <translation>
            <numerusform>%n omitido.</numerusform>
            <numerusform>%n omitidos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QuestionType</name>
    <message>
        <source>Single-answer</source>
        <translation>Respuesta única</translation>
    </message>
    <message>
        <source>Multi-answers</source>
        <translation>Respuestas múltiples</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Case-sensitive text</source>
        <translation>Texto con mayúsculas</translation>
    </message>
    <message>
        <source>Point on pictute</source>
        <translation>Punto en imagen</translation>
    </message>
</context>
<context>
    <name>Render</name>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>SafeFile</name>
    <message>
        <source>too large: %1 bytes, at most %2</source>
        <translation>demasiado grande: %1 bytes, como máximo %2</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>SchemaFile</name>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Cannot open file &quot;%1&quot;: %2.</source>
        <translation>No se puede abrir el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>The schema is larger than the %1 a schema can hold.</source>
        <translation>El esquema ocupa más de los %1 que puede contener un esquema.</translation>
    </message>
    <message>
        <source>The icon is larger than the %1 a schema can hold.</source>
        <translation>El icono ocupa más de los %1 que puede contener un esquema.</translation>
    </message>
    <message>
        <source>The embedded file &quot;%2&quot; is larger than the %1 a schema can hold.</source>
        <translation>El archivo incrustado «%2» ocupa más de los %1 que puede contener un esquema.</translation>
    </message>
    <message>
        <source>The program version is empty; a schema cannot be saved without it.</source>
        <translation>La versión del programa está vacía; un esquema no se puede guardar sin ella.</translation>
    </message>
    <message>
        <source>The caption of the interactive item button is empty; a schema cannot be saved without it.</source>
        <translation>El rótulo del botón del elemento interactivo está vacío; un esquema no se puede guardar sin él.</translation>
    </message>
    <message>
        <source>The title of category %1 (ID %2) is empty; a schema cannot be saved without it.</source>
        <translation>El título de la categoría %1 (ID %2) está vacío; un esquema no se puede guardar sin él.</translation>
    </message>
    <message>
        <source>The text of question %1 (ID %2) is empty; a schema cannot be saved without it.</source>
        <translation>El texto de la pregunta %1 (ID %2) está vacío; un esquema no se puede guardar sin él.</translation>
    </message>
    <message>
        <source>The title of simple test %1 is empty; a schema cannot be saved without it.</source>
        <translation>El título de la prueba simple %1 está vacío; un esquema no se puede guardar sin él.</translation>
    </message>
    <message>
        <source>The title of adaptive test %1 is empty; a schema cannot be saved without it.</source>
        <translation>El título de la prueba adaptativa %1 está vacío; un esquema no se puede guardar sin él.</translation>
    </message>
    <message>
        <source>The question tree of adaptive test &quot;%2&quot; is empty; a schema cannot be saved without it.</source>
        <translation>El árbol de preguntas de la prueba adaptativa «%2» está vacío; un esquema no se puede guardar sin él.</translation>
    </message>
    <message>
        <source>The title of help item %1 is empty; a schema cannot be saved without it.</source>
        <translation>El título del elemento de ayuda %1 está vacío; un esquema no se puede guardar sin él.</translation>
    </message>
    <message>
        <source>Meta variable %1 is empty; a schema cannot be saved without it.</source>
        <translation>La metavariable %1 está vacía; un esquema no se puede guardar sin ella.</translation>
    </message>
    <message>
        <source>The name of embedded file %1 is empty; a schema cannot be saved without it.</source>
        <translation>El nombre del archivo incrustado %1 está vacío; un esquema no se puede guardar sin él.</translation>
    </message>
    <message>
        <source>The embedded file &quot;%2&quot; is empty; a schema cannot be saved without it.</source>
        <translation>El archivo incrustado «%2» está vacío; un esquema no se puede guardar sin él.</translation>
    </message>
    <message>
        <source>The value of &lt;%2&gt; is larger than the %1 a schema can hold.</source>
        <translation>El valor de &lt;%2&gt; ocupa más de los %1 que puede contener un esquema.</translation>
    </message>
    <message>
        <source>The schema could not be copied in memory: not enough memory.</source>
        <translation>No se pudo copiar el esquema en memoria: no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>The adaptive test is nested more than %1 levels deep; a schema file cannot keep it.</source>
        <translation>La prueba adaptativa está anidada a más de %1 niveles de profundidad; un archivo de esquema no puede guardarla.</translation>
    </message>
    <message>
        <source>The adaptive test &quot;%2&quot; is nested more than %1 levels deep; a schema file cannot keep it.</source>
        <translation>La prueba adaptativa «%2» está anidada a más de %1 niveles de profundidad; un archivo de esquema no puede guardarla.</translation>
    </message>
</context>
<context>
    <name>SchemaLimits</name>
    <message>
        <source>%1 bytes (%2 MiB)</source>
        <translation>%1 bytes (%2 MiB)</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>The file holds more than %1 questions, more than one import may add; split it into smaller files.</source>
        <translation>El archivo contiene más de %1 preguntas, más de lo que puede añadir una importación; divídalo en archivos más pequeños.</translation>
    </message>
    <message>
        <source>The file holds more than %1 answers, more than one import may add; split it into smaller files.</source>
        <translation>El archivo contiene más de %1 respuestas, más de lo que puede añadir una importación; divídalo en archivos más pequeños.</translation>
    </message>
    <message>
        <source>The file holds more than %1 of question and answer texts, more than one import may add; split it into smaller files.</source>
        <translation>El archivo contiene más de %1 de textos de preguntas y respuestas, más de lo que puede añadir una importación; divídalo en archivos más pequeños.</translation>
    </message>
    <message>
        <source>The file holds more than %1 of embedded files, more than one import may add; split it into smaller files.</source>
        <translation>El archivo contiene más de %1 de archivos incrustados, más de lo que puede añadir una importación; divídalo en archivos más pequeños.</translation>
    </message>
</context>
<context>
    <name>TempFile</name>
    <message>
        <source>cannot create the temporary folder in %1: %2</source>
        <translation>no se puede crear la carpeta temporal en %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file like %1: %2</source>
        <translation>no se puede crear un archivo temporal como %1: %2</translation>
    </message>
    <message>
        <source>cannot read the temporary folder %1: %2</source>
        <translation>no se puede leer la carpeta temporal %1: %2</translation>
    </message>
</context>
<context>
    <name>pxstool</name>
    <message>
        <source>missing -o FILE</source>
        <translation>falta -o ARCHIVO</translation>
    </message>
    <message>
        <source>schema file</source>
        <translation>archivo de esquema</translation>
    </message>
    <message>
        <source>No errors or warnings found</source>
        <translation>No se encontraron errores ni advertencias</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Advertencia: %1</translation>
    </message>
    <message>
        <source>Total: Errors %1; Warnings %2.</source>
        <translation>Total: errores %1; advertencias %2.</translation>
    </message>
    <message>
        <source>missing FORMAT (gift, aiken or qti)</source>
        <translation>falta FORMATO (gift, aiken o qti)</translation>
    </message>
    <message>
        <source>unknown format %1 (gift, aiken or qti)</source>
        <translation>formato desconocido %1 (gift, aiken o qti)</translation>
    </message>
    <message>
        <source>missing -o OUT.sch</source>
        <translation>falta -o SALIDA.sch</translation>
    </message>
    <message>
        <source>no question could be imported; %1 is not written</source>
        <translation>no se pudo importar ninguna pregunta; %1 no se escribe</translation>
    </message>
    <message>
        <source>aiken files are imported only (export gift or qti)</source>
        <translation>los archivos aiken solo se importan (exporte gift o qti)</translation>
    </message>
    <message>
        <source>%1 is out of range: %2</source>
        <translation>%1 está fuera de rango: %2</translation>
    </message>
    <message>
        <source>%1 must be a number, not &quot;%2&quot;</source>
        <translation>%1 debe ser un número, no «%2»</translation>
    </message>
    <message>
        <source>%1: %2 is not a 32-bit integer</source>
        <translation>%1: %2 no es un entero de 32 bits</translation>
    </message>
    <message>
        <source>%1: give exactly one of &quot;choices&quot;, &quot;text&quot; or &quot;points&quot;</source>
        <translation>%1: indique exactamente uno de «choices», «text» o «points»</translation>
    </message>
    <message>
        <source>%1: &quot;choices&quot; must be a list of answer IDs</source>
        <translation>%1: «choices» debe ser una lista de ID de respuestas</translation>
    </message>
    <message>
        <source>%1: &quot;text&quot; must be a string</source>
        <translation>%1: «text» debe ser una cadena</translation>
    </message>
    <message>
        <source>%1: &quot;points&quot; must be a list of [x, y]</source>
        <translation>%1: «points» debe ser una lista de [x, y]</translation>
    </message>
    <message>
        <source>%1: a point is written [x, y], not %2</source>
        <translation>%1: un punto se escribe [x, y], no %2</translation>
    </message>
    <message>
        <source>%1: unknown key &quot;%2&quot;</source>
        <translation>%1: clave desconocida «%2»</translation>
    </message>
    <message>
        <source>not valid JSON: %1</source>
        <translation>JSON no válido: %1</translation>
    </message>
    <message>
        <source>must hold a JSON object</source>
        <translation>debe contener un objeto JSON</translation>
    </message>
    <message>
        <source>unknown key &quot;%1&quot;</source>
        <translation>clave desconocida «%1»</translation>
    </message>
    <message>
        <source>&quot;answers&quot; must map question IDs to answers</source>
        <translation>«answers» debe asociar ID de preguntas con respuestas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a question ID</source>
        <translation>«%1» no es un ID de pregunta</translation>
    </message>
    <message>
        <source>question %1 is given twice</source>
        <translation>la pregunta %1 aparece dos veces</translation>
    </message>
    <message>
        <source>question %1</source>
        <translation>pregunta %1</translation>
    </message>
    <message>
        <source>%1 is a %2 question: give &quot;choices&quot;</source>
        <translation>%1 es una pregunta de tipo %2: indique «choices»</translation>
    </message>
    <message>
        <source>%1 is a %2 question: give one choice at most</source>
        <translation>%1 es una pregunta de tipo %2: indique una elección como máximo</translation>
    </message>
    <message>
        <source>%1: %2 is not one of its answers</source>
        <translation>%1: %2 no es una de sus respuestas</translation>
    </message>
    <message>
        <source>%1: answer %2 is chosen twice</source>
        <translation>%1: la respuesta %2 se elige dos veces</translation>
    </message>
    <message>
        <source>%1 is a %2 question: give &quot;text&quot;</source>
        <translation>%1 es una pregunta de tipo %2: indique «text»</translation>
    </message>
    <message>
        <source>%1 is a %2 question: give &quot;points&quot;</source>
        <translation>%1 es una pregunta de tipo %2: indique «points»</translation>
    </message>
    <message>
        <source>give one of --simple N or --adaptive N</source>
        <translation>indique --simple N o --adaptive N</translation>
    </message>
    <message>
        <source>missing --answers ANSWERS.json</source>
        <translation>falta --answers RESPUESTAS.json</translation>
    </message>
    <message>
        <source>no simple test %1 (the schema has %2, numbered from 0)</source>
        <translation>no existe la prueba simple %1 (el esquema tiene %2, numeradas desde 0)</translation>
    </message>
    <message>
        <source>no adaptive test %1 (the schema has %2, numbered from 0)</source>
        <translation>no existe la prueba adaptativa %1 (el esquema tiene %2, numeradas desde 0)</translation>
    </message>
    <message>
        <source>the schema has no question %1; its answer is ignored</source>
        <translation>el esquema no tiene la pregunta %1; su respuesta se ignora</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Schema</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prueba</translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Candidato</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Time used</source>
        <translation>Tiempo usado</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>unexpected argument %1</source>
        <translation>argumento inesperado %1</translation>
    </message>
    <message>
        <source>not a schema file or damaged header</source>
        <translation>no es un archivo de esquema o la cabecera está dañada</translation>
    </message>
    <message>
        <source>this pxstool was built without Qt, which the score history needs</source>
        <translation>este pxstool se compiló sin Qt, que el historial de puntuaciones necesita</translation>
    </message>
    <message>
        <source>give -o OUT.sch, --into EXISTING.sch, or both</source>
        <translation>indique -o SALIDA.sch, --into EXISTENTE.sch o ambos</translation>
    </message>
    <message>
        <source>--options takes a number from 0 to 7</source>
        <translation>--options admite un número del 0 al 7</translation>
    </message>
    <message>
        <source>--category takes a category ID</source>
        <translation>--category admite un ID de categoría</translation>
    </message>
    <message>
        <source>no category with ID %1</source>
        <translation>no hay ninguna categoría con ID %1</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more findings not listed</source>
        <translation>
            <numerusform>... y %n hallazgo más no listado</numerusform>
            <numerusform>... y %n hallazgos más no listados</numerusform>
        </translation>
    </message>
    <message>
        <source>damaged file</source>
        <translation>archivo dañado</translation>
    </message>
    <message>
        <source>Title: %1</source>
        <translation>Título: %1</translation>
    </message>
    <message>
        <source>Manufacturer: %1</source>
        <translation>Fabricante: %1</translation>
    </message>
    <message>
        <source>Copyright: %1</source>
        <translation>Copyright: %1</translation>
    </message>
    <message>
        <source>Created/Version: %1/%2</source>
        <translation>Creado/Versión: %1/%2</translation>
    </message>
    <message>
        <source>GUID: %1</source>
        <translation>GUID: %1</translation>
    </message>
    <message>
        <source>Binary items: %1</source>
        <translation>Elementos binarios: %1</translation>
    </message>
    <message>
        <source>--question needs a number: %1</source>
        <translation>--question necesita un número: %1</translation>
    </message>
    <message>
        <source>give either --question ID or --page NAME</source>
        <translation>indique --question ID o --page NOMBRE</translation>
    </message>
    <message>
        <source>--grade goes with --question</source>
        <translation>--grade va con --question</translation>
    </message>
    <message>
        <source>unknown page %1 (categories, score, eula or custom)</source>
        <translation>página desconocida %1 (categories, score, eula o custom)</translation>
    </message>
    <message>
        <source>the schema has no question with ID %1</source>
        <translation>el esquema no tiene ninguna pregunta con ID %1</translation>
    </message>
    <message>
        <source>cannot create: %1</source>
        <translation>no se puede crear: %1</translation>
    </message>
    <message>
        <source>Candidate ID</source>
        <translation>ID de candidato</translation>
    </message>
    <message>
        <source>Seat</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>init or list expected</source>
        <translation>se esperaba init o list</translation>
    </message>
    <message>
        <source>unknown results command %1</source>
        <translation>orden de resultados desconocida %1</translation>
    </message>
    <message>
        <source>--database URL is required</source>
        <translation>--database URL es obligatorio</translation>
    </message>
    <message>
        <source>The results tables of %1 are at version %2. Seats log in as members of %3, teachers as members of %4.</source>
        <translation>Las tablas de resultados de %1 están en la versión %2. Los puestos inician sesión como miembros de %3, los profesores como miembros de %4.</translation>
    </message>
    <message>
        <source>this pxstool was built without Qt, which the results server needs</source>
        <translation>este pxstool se compiló sin Qt, que el servidor de resultados necesita</translation>
    </message>
    <message>
        <source>  --password P         the schema&apos;s password (visible to other users in the
                       process list: prefer the next two)
  --password-file F    the password is the first line of F (&quot;-&quot;: standard input)
  PXSTOOL_PASSWORD     the environment variable holding the password
</source>
        <translation>  --password P         la contraseña del esquema (visible para otros usuarios en la
                       lista de procesos: mejor las dos siguientes)
  --password-file F    la contraseña es la primera línea de F («-»: entrada estándar)
  PXSTOOL_PASSWORD     la variable de entorno con la contraseña
</translation>
    </message>
    <message>
        <source>the header of a schema, no password needed</source>
        <translation>la cabecera de un esquema, sin contraseña</translation>
    </message>
    <message>
        <source>Prints the title, maker, copyright, dates, GUID and the number of embedded files.
</source>
        <translation>Muestra el título, el fabricante, el copyright, las fechas, el GUID y el número de archivos incrustados.
</translation>
    </message>
    <message>
        <source>the whole schema as JSON</source>
        <translation>el esquema completo como JSON</translation>
    </message>
    <message>
        <source>  --with-data          the icon and embedded files as base64, ready for build
</source>
        <translation>  --with-data          el icono y los archivos incrustados en base64, listos para build
</translation>
    </message>
    <message>
        <source>write a schema from its JSON form</source>
        <translation>escribir un esquema a partir de su forma JSON</translation>
    </message>
    <message>
        <source>  -o FILE              the schema to write (&quot;-&quot;: standard output); an existing
                       FILE is replaced only by a complete new one
  --password P         protect the new schema with a password
  --password-file F    the password is the first line of F
</source>
        <translation>  -o FILE              el esquema que escribir («-»: salida estándar); un FILE
                       existente solo se sustituye por uno nuevo completo
  --password P         proteger el nuevo esquema con una contraseña
  --password-file F    la contraseña es la primera línea de F
</translation>
    </message>
    <message>
        <source>write a page as the programs render it</source>
        <translation>escribir una página tal como la muestran los programas</translation>
    </message>
    <message>
        <source>  --question ID        the page of the question with that id
  --grade              with --question: its explanation page
  --page NAME          categories, score, eula or custom
  -o OUT               write the page to OUT instead of standard output
</source>
        <translation>  --question ID        la página de la pregunta con ese ID
  --grade              con --question: su página de explicación
  --page NAME          categories, score, eula o custom
  -o OUT               escribir la página en OUT en lugar de la salida estándar
</translation>
    </message>
    <message>
        <source>validate a schema</source>
        <translation>validar un esquema</translation>
    </message>
    <message>
        <source>Prints every error and warning and a total; status 1 when there are errors.
</source>
        <translation>Muestra cada error y advertencia y un total; estado 1 si hay errores.
</translation>
    </message>
    <message>
        <source>score collected answers</source>
        <translation>puntuar respuestas recogidas</translation>
    </message>
    <message>
        <source>  --simple N           the simple test N (counted from 0)
  --adaptive N         the adaptive test N (counted from 0)
  --answers FILE       the answers as JSON (&quot;-&quot;: standard input)
</source>
        <translation>  --simple N           la prueba simple N (contando desde 0)
  --adaptive N         la prueba adaptativa N (contando desde 0)
  --answers FILE       las respuestas como JSON («-»: entrada estándar)
</translation>
    </message>
    <message>
        <source>a schema from a GIFT, Aiken or QTI 3.0 file</source>
        <translation>un esquema a partir de un archivo GIFT, Aiken o QTI 3.0</translation>
    </message>
    <message>
        <source>  FORMAT               gift, aiken or qti
  -o OUT.sch           the schema to write (&quot;-&quot;: standard output; the report
                       then goes to standard error)
  --password P         protect the new schema with a password
</source>
        <translation>  FORMAT               gift, aiken o qti
  -o OUT.sch           el esquema que escribir («-»: salida estándar; el informe
                       va entonces a la salida de errores)
  --password P         proteger el nuevo esquema con una contraseña
</translation>
    </message>
    <message>
        <source>a schema as a GIFT file or QTI 3.0 package</source>
        <translation>un esquema como archivo GIFT o paquete QTI 3.0</translation>
    </message>
    <message>
        <source>  FORMAT               gift or qti
  -o FILE              the file to write (&quot;-&quot;: standard output; the report then
                       goes to standard error)
</source>
        <translation>  FORMAT               gift o qti
  -o FILE              el archivo que escribir («-»: salida estándar; el informe va
                       entonces a la salida de errores)
</translation>
    </message>
    <message>
        <source>the examiner&apos;s score history, newest first</source>
        <translation>el historial de puntuaciones del examinador, los más recientes primero</translation>
    </message>
    <message>
        <source>  --schema FILE        only the attempts at this schema
  --csv                RFC 4180 CSV with a header line
  --database DB        read DB instead of the examiner&apos;s own history
</source>
        <translation>  --schema FILE        solo los intentos con este esquema
  --csv                CSV según RFC 4180 con una línea de cabecera
  --database DB        leer DB en lugar del historial propio del examinador
</translation>
    </message>
    <message>
        <source>which questions of a test worked: facility, discrimination, reliability</source>
        <translation>qué preguntas de una prueba funcionaron: facilidad, discriminación, fiabilidad</translation>
    </message>
    <message>
        <source>  --database URL       the attempts on a results server, read as a teacher
  --password-file F    with --database: the password is in F (owner-only)
  --history DB         the attempts of a score history database
  --responses FILE     rows candidate,question,grade,max[,response] (&quot;-&quot;:
                       standard input)
  --schema FILE        only this schema&apos;s attempts; titles and answer keys from it
  --csv                one RFC 4180 CSV row per question
  --json               every figure as JSON
</source>
        <translation>  --database URL       los intentos de un servidor de resultados, leídos como profesor
  --password-file F    con --database: la contraseña está en F (solo del propietario)
  --history DB         los intentos de una base de datos de historial
  --responses FILE     filas candidate,question,grade,max[,response] («-»:
                       entrada estándar)
  --schema FILE        solo los intentos de este esquema; títulos y claves de él
  --csv                una fila CSV según RFC 4180 por pregunta
  --json               todas las cifras como JSON
</translation>
    </message>
    <message>
        <source>the class&apos;s results server: make its tables, list its results</source>
        <translation>el servidor de resultados de la clase: crear sus tablas, listar sus resultados</translation>
    </message>
    <message>
        <source>  init                 make the tables, roles and recording function (once, as
                       the server&apos;s administrator)
  list                 the class&apos;s results, newest first
  --database URL       postgresql://USER@HOST[:PORT]/DATABASE[?sslmode=...]
  --password-file F    the password is in F (owner-only); else PGPASSFILE or
                       ~/.pgpass
  --schema FILE        with list: only the attempts at this schema
  --csv                with list: RFC 4180 CSV with a header line
</source>
        <translation>  init                 crear las tablas, los roles y la función de registro (una vez,
                       como administrador del servidor)
  list                 los resultados de la clase, los más recientes primero
  --database URL       postgresql://USER@HOST[:PORT]/DATABASE[?sslmode=...]
  --password-file F    la contraseña está en F (solo del propietario); si no, PGPASSFILE
                       o ~/.pgpass
  --schema FILE        con list: solo los intentos con este esquema
  --csv                con list: CSV según RFC 4180 con una línea de cabecera
</translation>
    </message>
    <message>
        <source>questions from a text file</source>
        <translation>preguntas a partir de un archivo de texto</translation>
    </message>
    <message>
        <source>  -o OUT.sch           the schema to write (&quot;-&quot;: standard output; the report
                       then goes to standard error)
  --into EXISTING.sch  append to this schema (in place unless -o is given)
  --options N          the import options, 0 to 7 (default 7: all)
  --category ID        put the questions into this category
</source>
        <translation>  -o OUT.sch           el esquema que escribir («-»: salida estándar; el informe
                       va entonces a la salida de errores)
  --into EXISTING.sch  añadir a este esquema (en el mismo archivo salvo con -o)
  --options N          las opciones de importación, de 0 a 7 (por defecto 7: todas)
  --category ID        poner las preguntas en esta categoría
</translation>
    </message>
    <message>
        <source>standard input can be read only once</source>
        <translation>la entrada estándar solo se puede leer una vez</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrada estándar</translation>
    </message>
    <message>
        <source>too large: more than %1 bytes, at most %1</source>
        <translation>demasiado grande: más de %1 bytes, como máximo %1</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>write error</source>
        <translation>error de escritura</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the document</source>
        <translation>el documento</translation>
    </message>
    <message>
        <source>must be an object</source>
        <translation>debe ser un objeto</translation>
    </message>
    <message>
        <source>unknown key</source>
        <translation>clave desconocida</translation>
    </message>
    <message>
        <source>must be a string</source>
        <translation>debe ser una cadena</translation>
    </message>
    <message>
        <source>is required</source>
        <translation>es obligatorio</translation>
    </message>
    <message>
        <source>must be an array of lines (strings)</source>
        <translation>debe ser un array de líneas (cadenas)</translation>
    </message>
    <message>
        <source>must be an array</source>
        <translation>debe ser un array</translation>
    </message>
    <message>
        <source>must be one of %1</source>
        <translation>debe ser uno de %1</translation>
    </message>
    <message>
        <source>is out of range for a 32-bit integer</source>
        <translation>está fuera del rango de un entero de 32 bits</translation>
    </message>
    <message>
        <source>must be an integer</source>
        <translation>debe ser un entero</translation>
    </message>
    <message>
        <source>must be true or false</source>
        <translation>debe ser true o false</translation>
    </message>
    <message>
        <source>must not be empty (the schema file cannot hold an empty value here)</source>
        <translation>no debe estar vacío (el archivo de esquema no admite aquí un valor vacío)</translation>
    </message>
    <message>
        <source>is not valid base64</source>
        <translation>no es base64 válido</translation>
    </message>
    <message>
        <source>cannot read &quot;%1&quot;: %2</source>
        <translation>no se puede leer «%1»: %2</translation>
    </message>
    <message>
        <source>give either &quot;data&quot; or &quot;file&quot;, not both</source>
        <translation>indique «data» o «file», no ambos</translation>
    </message>
    <message>
        <source>has a &quot;size&quot; but no bytes: give &quot;data&quot; or &quot;file&quot; (dump with --with-data)</source>
        <translation>tiene «size» pero no bytes: indique «data» o «file» (dump con --with-data)</translation>
    </message>
    <message>
        <source>needs &quot;data&quot; (base64) or &quot;file&quot;</source>
        <translation>necesita «data» (base64) o «file»</translation>
    </message>
    <message>
        <source>%1 does not match the %2 bytes given</source>
        <translation>%1 no coincide con los %2 bytes indicados</translation>
    </message>
    <message>
        <source>must be a question id of 0 or more</source>
        <translation>debe ser un ID de pregunta de 0 o más</translation>
    </message>
    <message>
        <source>needs a root node (parent_id -1)</source>
        <translation>necesita un nodo raíz (parent_id -1)</translation>
    </message>
    <message>
        <source>the schema file cannot keep these nodes as given: the root comes first with parent_id -1 and correct true, every node has both a correct and an incorrect child or none, and the nodes are listed in pre-order (node, its correct subtree, its incorrect subtree)</source>
        <translation>el archivo de esquema no puede guardar estos nodos tal como se indican: la raíz va primero con parent_id -1 y correct true, cada nodo tiene un hijo correcto y uno incorrecto o ninguno, y los nodos se listan en preorden (nodo, su subárbol correcto, su subárbol incorrecto)</translation>
    </message>
    <message>
        <source>is required together with &quot;guid&quot;</source>
        <translation>es obligatorio junto con «guid»</translation>
    </message>
    <message>
        <source>is required together with &quot;created&quot;</source>
        <translation>es obligatorio junto con «created»</translation>
    </message>
    <message>
        <source>must have the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}</source>
        <translation>debe tener la forma {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}</translation>
    </message>
    <message>
        <source>must be 1 or more</source>
        <translation>debe ser 1 o más</translation>
    </message>
    <message>
        <source>too large: a schema holds an icon of at most %1</source>
        <translation>demasiado grande: un esquema admite un icono de %1 como máximo</translation>
    </message>
    <message>
        <source>too large: a schema holds an embedded file of at most %1</source>
        <translation>demasiado grande: un esquema admite un archivo incrustado de %1 como máximo</translation>
    </message>
    <message>
        <source>holds no bytes; the schema file cannot store an empty item</source>
        <translation>no contiene bytes; el archivo de esquema no puede guardar un elemento vacío</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>give --password or --password-file, not both</source>
        <translation>indique --password o --password-file, no ambos</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>missing %1</source>
        <translation>falta %1</translation>
    </message>
    <message>
        <source>not enough memory to open it</source>
        <translation>no hay memoria suficiente para abrirlo</translation>
    </message>
    <message>
        <source>wrong password or damaged file</source>
        <translation>contraseña incorrecta o archivo dañado</translation>
    </message>
    <message>
        <source>not enough memory; nothing was written</source>
        <translation>no hay memoria suficiente; no se escribió nada</translation>
    </message>
    <message>
        <source>usage: pxstool COMMAND [ARGUMENTS]
       pxstool help [COMMAND] | --help | --version

Commands:
</source>
        <translation>uso: pxstool ORDEN [ARGUMENTOS]
     pxstool help [ORDEN] | --help | --version

Órdenes:
</translation>
    </message>
    <message>
        <source>A FILE given as &quot;-&quot; is standard input, or standard output where it is written.
Exit status: 0 success, 1 the file has problems (damaged, wrong password, errors
found), 2 a wrong command line, 3 a file cannot be read or written.
pxstool help COMMAND describes a command; man pxstool describes them all.
</source>
        <translation>Un ARCHIVO indicado como «-» es la entrada estándar, o la salida estándar si se escribe.
Estado de salida: 0 éxito, 1 el archivo tiene problemas (dañado, contraseña incorrecta,
errores encontrados), 2 línea de órdenes incorrecta, 3 un archivo no se puede leer o escribir.
pxstool help ORDEN describe una orden; man pxstool las describe todas.
</translation>
    </message>
    <message>
        <source>usage: pxstool %1 %2</source>
        <translation>uso: pxstool %1 %2</translation>
    </message>
    <message>
        <source>usage: pxstool %1 %2 (more: pxstool help %1)</source>
        <translation>uso: pxstool %1 %2 (más: pxstool help %1)</translation>
    </message>
    <message>
        <source>usage: pxstool COMMAND [ARGUMENTS] (commands: pxstool --help)</source>
        <translation>uso: pxstool ORDEN [ARGUMENTOS] (órdenes: pxstool --help)</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no se indicó ninguna orden</translation>
    </message>
    <message>
        <source>unknown command %1</source>
        <translation>orden desconocida %1</translation>
    </message>
</context>
</TS>
