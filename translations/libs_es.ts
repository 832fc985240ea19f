<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ErrorReport</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can&apos;t send error report. Try again?</source>
        <translation>No se puede enviar el informe de errores. ¿Desea intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Error report</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>Report has been send, thanks.</source>
        <translation>El informe se ha enviado, gracias.</translation>
    </message>
</context>
<context>
    <name>HelpContext</name>
    <message>
        <source>Caption

The name of the category. Candidates see it on the custom test page, where they choose how many questions to take from each category, and on the score page beside the category&apos;s result. It must not be empty.</source>
        <translation>Título

El nombre de la categoría. Los candidatos lo ven en la página de la prueba personalizada, donde eligen cuántas preguntas tomar de cada categoría, y en la página de resultados junto al resultado de la categoría. No puede estar vacío.</translation>
    </message>
    <message>
        <source>Questions

How many questions of this category the custom test page offers at first (0 to 32767). The candidate may change the number there. It may not exceed the number of questions the category holds: the analysis reports that as an error.</source>
        <translation>Preguntas

Cuántas preguntas de esta categoría ofrece al principio la página de la prueba personalizada (de 0 a 32767). El candidato puede cambiar el número allí. No puede superar el número de preguntas que tiene la categoría: el análisis lo notifica como error.</translation>
    </message>
    <message>
        <source>ID

The label shown before the question text, normally its number, as in &quot;12. How many ...&quot;. The candidate&apos;s list of items shows it in brackets. It may be any text; an empty label is reported by the analysis as a warning.</source>
        <translation>ID

La etiqueta que se muestra antes del texto de la pregunta, normalmente su número, como en «12. ¿Cuántos …». La lista de elementos del candidato la muestra entre corchetes. Puede ser cualquier texto; el análisis notifica una etiqueta vacía como advertencia.</translation>
    </message>
    <message>
        <source>Category

The category the question belongs to. A custom test draws its questions by category, and the score page shows a result for each category. A question without a category cannot be used: the analysis reports it as an error.</source>
        <translation>Categoría

La categoría a la que pertenece la pregunta. Una prueba personalizada toma sus preguntas por categoría, y la página de resultados muestra un resultado por cada categoría. Una pregunta sin categoría no se puede usar: el análisis la notifica como error.</translation>
    </message>
    <message>
        <source>Type

How the candidate answers:
Single-answer: one choice among the answers.
Multi-answers: several choices.
Text: a typed text, compared without regard to case.
Case-sensitive text: a typed text that must match exactly.
Point on pictute: clicks on a picture, each inside one of the answers&apos; areas.</source>
        <translation>Tipo

Cómo responde el candidato:
Respuesta única: una opción entre las respuestas.
Respuestas múltiples: varias opciones.
Texto: un texto escrito, comparado sin distinguir mayúsculas y minúsculas.
Texto con mayúsculas: un texto escrito que debe coincidir exactamente.
Punto en imagen: clics en una imagen, cada uno dentro del área de una de las respuestas.</translation>
    </message>
    <message>
        <source>Caption or value

In the simple and adaptive test editors: the name of the test. The candidate starts the test by this name from the Start menu of the examiner. It must not be empty.

In the question editor: for a point-on-picture question, the JPEG picture the candidate clicks on, as a file path or as a link to a binary data item of this schema (sch://{TEST_PATH}{TEST_FILE_NAME}/name.jpg). Other types leave it empty.</source>
        <translation>Título o valor

En los editores de pruebas simples y adaptativas: el nombre de la prueba. El candidato inicia la prueba con este nombre desde el menú Inicio del examinador. No puede estar vacío.

En el editor de preguntas: para una pregunta de punto en imagen, la imagen JPEG en la que hace clic el candidato, como ruta de archivo o como enlace a un elemento de datos binarios de este esquema (sch://{TEST_PATH}{TEST_FILE_NAME}/name.jpg). Los demás tipos lo dejan vacío.</translation>
    </message>
    <message>
        <source>Answers

Multi-answers: how many choices the candidate must tick for the question to count as answered; 0 lets any number of choices count. Point on pictute: how many points the candidate marks; the question needs exactly that many answers, one area each.</source>
        <translation>Respuestas

Respuestas múltiples: cuántas opciones debe marcar el candidato para que la pregunta cuente como respondida; con 0 cuenta cualquier número de opciones. Punto en imagen: cuántos puntos marca el candidato; la pregunta necesita exactamente ese número de respuestas, un área cada una.</translation>
    </message>
    <message>
        <source>All answers must be correct

For multi-answers and point-on-picture questions. When ticked, one wrong choice or one point outside every area makes the whole question score 0. When clear, each right choice or point earns its answer&apos;s cost and wrong ones add their own cost (which may be negative). Adaptive tests always grade this strictly.</source>
        <translation>Todas las respuestas deben ser correctas

Para preguntas de respuestas múltiples y de punto en imagen. Si está marcada, una opción incorrecta o un punto fuera de todas las áreas deja toda la pregunta en 0. Si no, cada opción o punto correcto obtiene el valor de su respuesta y los incorrectos suman su propio valor (que puede ser negativo). Las pruebas adaptativas siempre califican esto de forma estricta.</translation>
    </message>
    <message>
        <source>Questions

The questions of the test, in the order the candidate gets them. Add picks questions from the schema (a question is listed once), Delete removes the selected row, Up and Down move it. A test needs at least one question.</source>
        <translation>Preguntas

Las preguntas de la prueba, en el orden en que las recibe el candidato. Agregar elige preguntas del esquema (cada pregunta aparece una sola vez), Eliminar quita la fila seleccionada, Subir y Bajar la mueven. Una prueba necesita al menos una pregunta.</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Qt WebEngine version 6.4 or higner requested.</source>
        <translation>Se requiere Qt WebEngine versión 6.4 o superior.</translation>
    </message>
    <message>
        <source>No predefined tests found</source>
        <translation>No se encontraron pruebas predefinidas</translation>
    </message>
    <message>
        <source>Test %s don&apos;t have a questions</source>
        <translation>La prueba %s no tiene preguntas</translation>
    </message>
    <message>
        <source>No predefined categories found</source>
        <translation>No se encontraron categorías predefinidas</translation>
    </message>
    <message>
        <source>Category %s don&apos;t have a questions</source>
        <translation>La categoría %s no tiene preguntas</translation>
    </message>
    <message>
        <source>No questions found</source>
        <translation>No se encontraron preguntas</translation>
    </message>
    <message>
        <source>Question %d don&apos;t have a answers</source>
        <translation>La pregunta %d no tiene respuestas</translation>
    </message>
    <message>
        <source>Question %d don&apos;t assotiated with a category</source>
        <translation>La pregunta %d no está asociada a ninguna categoría</translation>
    </message>
    <message>
        <source>Question %d don&apos;t have a grade</source>
        <translation>La pregunta %d no tiene calificación</translation>
    </message>
    <message>
        <source>Question %d don&apos;t have a Display ID</source>
        <translation>La pregunta %d no tiene ID de visualización</translation>
    </message>
    <message>
        <source>Question %d is multianswer-aware have less that two answers</source>
        <translation>La pregunta %d de respuestas múltiples tiene menos de dos respuestas</translation>
    </message>
    <message>
        <source>Question %d is multianswer-aware have less that two current answers</source>
        <translation>La pregunta %d de respuestas múltiples tiene menos de dos respuestas correctas</translation>
    </message>
    <message>
        <source>Question %d is singleanswer-aware have more that one current answer</source>
        <translation>La pregunta %d de respuesta única tiene más de una respuesta correcta</translation>
    </message>
    <message>
        <source>Question %d is multianswer-aware has %d current answers instead %d</source>
        <translation>La pregunta %d de respuestas múltiples tiene %d respuestas correctas en lugar de %d</translation>
    </message>
    <message>
        <source>Question %d is text-aware, but one ore more answers have zero cost</source>
        <translation>La pregunta %d es de texto, pero una o más respuestas tienen valor cero</translation>
    </message>
    <message>
        <source>Question %d is PointOnPicture-aware have invalid link to image file</source>
        <translation>La pregunta %d de punto en imagen tiene un enlace no válido al archivo de imagen</translation>
    </message>
    <message>
        <source>Question %d is PointOnPicture-aware has %d current answers instead %d</source>
        <translation>La pregunta %d de punto en imagen tiene %d respuestas correctas en lugar de %d</translation>
    </message>
    <message>
        <source>Question %d is PointOnPicture-aware haven&apos;t count of needed answers</source>
        <translation>La pregunta %d de punto en imagen no tiene el número de respuestas necesarias</translation>
    </message>
    <message>
        <source>Category %s have defaut value of questions %d is more that category have questions: %d.</source>
        <translation>Categoría %s: el número predeterminado de preguntas (%d) es mayor que el número de preguntas que tiene: %d.</translation>
    </message>
    <message>
        <source>Answer %d have invalid value for PointOnPicture-aware question</source>
        <translation>La respuesta %d tiene un valor no válido para una pregunta de punto en imagen</translation>
    </message>
    <message>
        <source>Total scope is less that passin scope</source>
        <translation>La puntuación total es menor que la puntuación para aprobar</translation>
    </message>
    <message>
        <source>No predefined tests found and custom test disabled.</source>
        <translation>No se encontraron pruebas predefinidas y la prueba personalizada está desactivada.</translation>
    </message>
    <message>
        <source>Question %d don&apos;t have a current answers</source>
        <translation>La pregunta %d no tiene respuestas correctas</translation>
    </message>
    <message>
        <source>Question %d is text-aware, but one ore more answers haven&apos;t value</source>
        <translation>La pregunta %d es de texto, pero una o más respuestas no tienen valor</translation>
    </message>
    <message>
        <source>Answers for text-aware question %d, has different cost</source>
        <translation>Las respuestas de la pregunta de texto %d tienen valores diferentes</translation>
    </message>
</context>
<context>
    <name>PXSProperty</name>
    <message>
        <source>Unknown property &quot;%1&quot;.</source>
        <translation>Propiedad desconocida «%1».</translation>
    </message>
    <message>
        <source>Property &quot;%1&quot; is read only.</source>
        <translation>La propiedad «%1» es de solo lectura.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid integer value for property %2.</source>
        <translation>«%1» no es un valor entero válido para la propiedad %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid boolean value for property %2.</source>
        <translation>«%1» no es un valor booleano válido para la propiedad %2.</translation>
    </message>
</context>
<context>
    <name>PagePrint</name>
    <message>
        <source>There is no page to print.</source>
        <translation>No hay ninguna página para imprimir.</translation>
    </message>
    <message>
        <source>The page could not be turned into a PDF.</source>
        <translation>No se pudo convertir la página en PDF.</translation>
    </message>
    <message>
        <source>The printer did not take the page.</source>
        <translation>La impresora no aceptó la página.</translation>
    </message>
</context>
<context>
    <name>SchemaProperties</name>
    <message>
        <source>Schema</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>Author, title and version of a schema</source>
        <translation>Autor, título y versión de un esquema</translation>
    </message>
    <message>
        <source>%s of a schema</source>
        <translation>%s de un esquema</translation>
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
        <source>Copyright:</source>
        <translation>Derechos de autor:</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creado:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Autor: %1
Title: %2
Version: %3/%4</source>
        <translation>Autor: %1
Título: %2
Versión: %3/%4</translation>
    </message>
</context>
<context>
    <name>SystemInfo</name>
    <message>
        <source>kernel %1</source>
        <translation>núcleo %1</translation>
    </message>
</context>
<context>
    <name>TFAbout</name>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
</context>
<context>
    <name>rizuzu::TColorBox</name>
    <message>
        <source>Custom...</source>
        <translation>Personalizado...</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFAbout</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>OS version:</source>
        <translation>Sistema operativo:</translation>
    </message>
    <message>
        <source>Browser version:</source>
        <translation>Versión del navegador:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Memoria física:</translation>
    </message>
    <message>
        <source>This program is protected by copyright law and international treaties. Copying or distributing this program, or any part of it, without the written permission of the copyright holder is forbidden and will be prosecuted to the full extent of the law.</source>
        <translation>Este programa está protegido por las leyes de derechos de autor y los tratados internacionales. La copia o distribución de este programa, o de cualquier parte de él, sin el permiso por escrito del titular de los derechos está prohibida y será perseguida con todo el rigor de la ley.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFCalendar</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source> &amp;Date </source>
        <translation> &amp;Fecha </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Días del mes</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFError</name>
    <message>
        <source>Error report</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>&quot;%1&quot; will send this information across the internet. Is this OK?</source>
        <translation>«%1» enviará esta información a través de Internet. ¿Está de acuerdo?</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Your comment:</source>
        <translation>Su comentario:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Error message</source>
        <translation>Mensaje de error</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>File version</source>
        <translation>Versión del archivo</translation>
    </message>
    <message>
        <source>Product name</source>
        <translation>Nombre del producto</translation>
    </message>
    <message>
        <source>Product version</source>
        <translation>Versión del producto</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>OS version</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Browser version</source>
        <translation>Versión del navegador</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFEula</name>
    <message>
        <source>License Agreement</source>
        <translation>Contrato de licencia</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFFormPassword</name>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter password to open file:</source>
        <translation>Escriba la contraseña para abrir el archivo:</translation>
    </message>
    <message>
        <source>Save password</source>
        <translation>Guardar contraseña</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFHelp</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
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
        <source>The manual is available in English only.</source>
        <translation>El manual solo está disponible en inglés.</translation>
    </message>
    <message>
        <source>Help - %1</source>
        <translation>Ayuda - %1</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFInteractive</name>
    <message>
        <source>Interactive Item</source>
        <translation>Elemento interactivo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Cursor at %1, %2.</source>
        <translation>Cursor en %1, %2.</translation>
    </message>
    <message>
        <source>(%1, %2)</source>
        <translation>(%1, %2)</translation>
    </message>
    <message numerus="yes">
        <source>No point placed; %n to place.</source>
        <translation>
            <numerusform>Ningún punto colocado; falta %n.</numerusform>
            <numerusform>Ningún punto colocado; faltan %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Placed %1 of %2: %3.</source>
        <translation>Colocados %1 de %2: %3.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TSectionResult</name>
    <message>
        <source>Score: %1 / %2, Passing Score: %3</source>
        <translation>Puntuación: %1 / %2, puntuación para aprobar: %3</translation>
    </message>
</context>
<context>
    <name>rizuzu::TTPXSScoreResultPage</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Passing Scope display value:</source>
        <translation>Texto de la puntuación para aprobar:</translation>
    </message>
    <message>
        <source>Scope display value:</source>
        <translation>Texto de la puntuación:</translation>
    </message>
    <message>
        <source>Max Panel value:</source>
        <translation>Valor máximo de la barra:</translation>
    </message>
    <message>
        <source>Passing Scope value:</source>
        <translation>Puntuación para aprobar:</translation>
    </message>
    <message>
        <source>Scope value:</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Passing Scope color:</source>
        <translation>Color de la puntuación para aprobar:</translation>
    </message>
    <message>
        <source>Pass color:</source>
        <translation>Color de aprobado:</translation>
    </message>
    <message>
        <source>Fail color:</source>
        <translation>Color de suspenso:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Font name:</source>
        <translation>Fuente:</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Tamaño de fuente:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
</context>
<context>
    <name>rizuzu::TTPXSSectionResultPage</name>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>Max Panel value:</source>
        <translation>Valor máximo de la barra:</translation>
    </message>
    <message>
        <source>Passing Scope value:</source>
        <translation>Puntuación para aprobar:</translation>
    </message>
    <message>
        <source>Scope value:</source>
        <translation>Puntuación:</translation>
    </message>
    <message>
        <source>Pass color:</source>
        <translation>Color de aprobado:</translation>
    </message>
    <message>
        <source>Fail color:</source>
        <translation>Color de suspenso:</translation>
    </message>
    <message>
        <source>Background color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>A&amp;plicar</translation>
    </message>
</context>
</TS>
