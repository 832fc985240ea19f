<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ExamStrings</name>
    <message>
        <source>Provex Examiner</source>
        <translation>Provex Examinador</translation>
    </message>
    <message>
        <source>Can&apos;t open %s.
Invalid file format.</source>
        <translation>No se puede abrir %s.
Formato de archivo no válido.</translation>
    </message>
    <message>
        <source>Can&apos;t open %s.
Incorrect schema file.</source>
        <translation>No se puede abrir %s.
Archivo de esquema incorrecto.</translation>
    </message>
    <message>
        <source>Incomplete</source>
        <translation>Incompleta</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completa</translation>
    </message>
    <message>
        <source>&amp;Return</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>Items &amp;Review</source>
        <translation>&amp;Revisar preguntas</translation>
    </message>
    <message>
        <source>&amp;Mark Item</source>
        <translation>&amp;Marcar pregunta</translation>
    </message>
    <message>
        <source>&amp;Unmark Item</source>
        <translation>&amp;Desmarcar pregunta</translation>
    </message>
    <message>
        <source>Test paused. Click OK to resume.</source>
        <translation>Prueba en pausa. Haga clic en Aceptar para continuar.</translation>
    </message>
    <message>
        <source>Your time has expired.
Do you want to continue the test anyway?
(Select &apos;No&apos; to end the test.)</source>
        <translation>Se ha agotado su tiempo.
¿Desea continuar la prueba de todos modos?
(Seleccione «No» para terminar la prueba).</translation>
    </message>
    <message>
        <source>Your responce to some items is incomplite. Incomplite items will be marked as incorrect.
Are you sure you wish to end this test?

Yes - End the test
No - See list of Incomplite Items</source>
        <translation>Algunas preguntas no tienen una respuesta completa. Las preguntas incompletas se calificarán como incorrectas.
¿Está seguro de que desea terminar esta prueba?

Sí: terminar la prueba
No: ver la lista de preguntas incompletas</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Suspenso</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>Incorrect</source>
        <translation>Incorrecta</translation>
    </message>
    <message>
        <source>Category: %s</source>
        <translation>Categoría: %s</translation>
    </message>
    <message>
        <source>You response: %s  %s</source>
        <translation>Su respuesta: %s  %s</translation>
    </message>
    <message>
        <source>[none]</source>
        <translation>[ninguna]</translation>
    </message>
    <message>
        <source>Interactive</source>
        <translation>Interactiva</translation>
    </message>
    <message>
        <source>Your result could not be saved in the score history.
%s
The score page is shown as usual.</source>
        <translation>No se ha podido guardar su resultado en el historial de puntuaciones.
%s
La página de puntuación se muestra como siempre.</translation>
    </message>
    <message>
        <source>The score history was damaged. It has been moved aside as
%s
and a new score history has been started.</source>
        <translation>El historial de puntuaciones estaba dañado. Se ha apartado como
%s
y se ha iniciado un historial nuevo.</translation>
    </message>
    <message>
        <source>The score history could not be opened.
%s</source>
        <translation>No se ha podido abrir el historial de puntuaciones.
%s</translation>
    </message>
    <message>
        <source>The report could not be printed.
%s</source>
        <translation>No se ha podido imprimir el informe.
%s</translation>
    </message>
    <message>
        <source>This page stopped responding and has been closed.
Your answers to the other items are kept; go on with the buttons below.</source>
        <translation>Esta página ha dejado de responder y se ha cerrado.
Sus respuestas a las demás preguntas se conservan; continúe con los botones de abajo.</translation>
    </message>
    <message>
        <source>Question %d (%s): the picture %s cannot be opened.</source>
        <translation>Pregunta %d (%s): no se puede abrir la imagen %s.</translation>
    </message>
    <message>
        <source>Can&apos;t open %s.
The password is wrong.</source>
        <translation>No se puede abrir %s.
La contraseña es incorrecta.</translation>
    </message>
</context>
<context>
    <name>PageWords</name>
    <message>
        <source>Student:</source>
        <translation>Alumno:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Passing Scope:</source>
        <translation>Puntuación mínima:</translation>
    </message>
    <message>
        <source>Your Scope:</source>
        <translation>Su puntuación:</translation>
    </message>
    <message>
        <source>Grade:</source>
        <translation>Calificación:</translation>
    </message>
    <message>
        <source>Passing Score:</source>
        <translation>Puntuación mínima:</translation>
    </message>
    <message>
        <source>Your Score:</source>
        <translation>Su puntuación:</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
</context>
<context>
    <name>TOptions</name>
    <message>
        <source>Student</source>
        <translation>Alumno</translation>
    </message>
</context>
<context>
    <name>provex</name>
    <message>
        <source>usage: provex [--maximized | --minimized] [schema.sch]</source>
        <translation>uso: provex [--maximized | --minimized] [esquema.sch]</translation>
    </message>
</context>
<context>
    <name>rizuzu::TAttemptsModel</name>
    <message>
        <source>%1 of %2, passing %3</source>
        <translation>%1 de %2, aprobado con %3</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
</context>
<context>
    <name>rizuzu::TFAddNotes</name>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFCandidate</name>
    <message>
        <source>Candidate</source>
        <translation>Candidato</translation>
    </message>
    <message>
        <source>Your result goes to the class&apos;s results server. Please enter your name and your candidate ID.</source>
        <translation>Su resultado se enviará al servidor de resultados de la clase. Introduzca su nombre y su identificador de candidato.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Candidate &amp;ID:</source>
        <translation>&amp;ID de candidato:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFCustomTest</name>
    <message>
        <source>Custom Test</source>
        <translation>Prueba personalizada</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Items</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>C&amp;lear All</source>
        <translation>&amp;Desmarcar todo</translation>
    </message>
    <message>
        <source>Total Items Selected:</source>
        <translation>Total de preguntas seleccionadas:</translation>
    </message>
    <message>
        <source> Item Secuense </source>
        <translation> Orden de las preguntas </translation>
    </message>
    <message>
        <source>&amp;Random</source>
        <translation>&amp;Aleatorio</translation>
    </message>
    <message>
        <source>&amp;Grouped by Section</source>
        <translation>A&amp;grupado por sección</translation>
    </message>
    <message>
        <source> Timer </source>
        <translation> Temporizador </translation>
    </message>
    <message>
        <source>&amp;Timer Off</source>
        <translation>&amp;Temporizador desactivado</translation>
    </message>
    <message>
        <source>Timer &amp;On</source>
        <translation>Temp&amp;orizador activado</translation>
    </message>
    <message>
        <source>&amp;Minutes Allowed:</source>
        <translation>&amp;Minutos permitidos:</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>Sig&amp;uiente</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>The chosen counts could not be read from the page.</source>
        <translation>No se han podido leer de la página las cantidades elegidas.</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFGrade</name>
    <message>
        <source>Immediate Feedback</source>
        <translation>Corrección inmediata</translation>
    </message>
    <message>
        <source>&amp;Return To Item</source>
        <translation>&amp;Volver a la pregunta</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>Pregunta &amp;siguiente</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFHistory</name>
    <message>
        <source>Score History</source>
        <translation>Historial de puntuaciones</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Correct</source>
        <translation>Correctas</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Eliminar...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>&amp;Attempts, newest first:</source>
        <translation>&amp;Intentos, los más recientes primero:</translation>
    </message>
    <message>
        <source>The score history could not be read.
</source>
        <translation>No se ha podido leer el historial de puntuaciones.
</translation>
    </message>
    <message>
        <source>%1%</source>
        <comment>percent</comment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Delete the selected attempt from the score history?</source>
        <translation>¿Eliminar el intento seleccionado del historial de puntuaciones?</translation>
    </message>
    <message numerus="yes">
        <source>Delete the %n selected attempts from the score history?</source>
        <translation>
            <numerusform>¿Eliminar el %n intento seleccionado del historial de puntuaciones?</numerusform>
            <numerusform>¿Eliminar los %n intentos seleccionados del historial de puntuaciones?</numerusform>
        </translation>
    </message>
    <message>
        <source>The attempts could not be deleted.
</source>
        <translation>No se han podido eliminar los intentos.
</translation>
    </message>
    <message>
        <source>Ca&amp;tegories of the selected attempt:</source>
        <translation>&amp;Categorías del intento seleccionado:</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFMain</name>
    <message>
        <source>&amp;Open test schema...</source>
        <translation>&amp;Abrir esquema de prueba...</translation>
    </message>
    <message>
        <source>&amp;Close test schema</source>
        <translation>&amp;Cerrar esquema de prueba</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Previous Item</source>
        <translation>Pregunta a&amp;nterior</translation>
    </message>
    <message>
        <source>&amp;Next Item</source>
        <translation>Pregunta &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Grade Item</source>
        <translation>&amp;Calificar pregunta</translation>
    </message>
    <message>
        <source>N&amp;otes...</source>
        <translation>N&amp;otas...</translation>
    </message>
    <message>
        <source>&amp;End Test</source>
        <translation>&amp;Terminar prueba</translation>
    </message>
    <message>
        <source>&amp;Scope Report</source>
        <translation>&amp;Informe de puntuación</translation>
    </message>
    <message>
        <source>&amp;View Answers</source>
        <translation>Ver r&amp;espuestas</translation>
    </message>
    <message>
        <source>Pr&amp;int Report</source>
        <translation>Imprimir in&amp;forme</translation>
    </message>
    <message>
        <source>&amp;Score History</source>
        <translation>&amp;Historial de puntuaciones</translation>
    </message>
    <message>
        <source>&amp;Custom test...</source>
        <translation>Prueba &amp;personalizada...</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;Options...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;Timer On</source>
        <translation>&amp;Temporizador activado</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prueba</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Content</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Open &amp;Sample Schema</source>
        <translation>Abrir esquema de &amp;ejemplo</translation>
    </message>
    <message>
        <source>Time Remaining</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Open test schema...</source>
        <translation>Abrir esquema de prueba...</translation>
    </message>
    <message>
        <source>Provex Schema Files (*.sch)</source>
        <translation>Archivos de esquema de Provex (*.sch)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The sample schema is not installed with this program.</source>
        <translation>El esquema de ejemplo no está instalado con este programa.</translation>
    </message>
    <message>
        <source>Sending the result...</source>
        <translation>Enviando el resultado...</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimir informe</translation>
    </message>
    <message>
        <source>Result sent</source>
        <translation>Resultado enviado</translation>
    </message>
    <message>
        <source>Result saved on this computer; it will be sent when the results server can be reached</source>
        <translation>Resultado guardado en este equipo; se enviará cuando se pueda acceder al servidor de resultados</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... y %n más.</numerusform>
            <numerusform>... y %n más.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>rizuzu::TFrmOptions</name>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>General</translation>
    </message>
    <message>
        <source>&amp;Student name:</source>
        <translation>&amp;Nombre del alumno:</translation>
    </message>
    <message>
        <source> Font </source>
        <translation> Fuente </translation>
    </message>
    <message>
        <source>1 ( 8pt)</source>
        <translation>1 ( 8 pt)</translation>
    </message>
    <message>
        <source>2 (10pt)</source>
        <translation>2 (10 pt)</translation>
    </message>
    <message>
        <source>3 (12pt)</source>
        <translation>3 (12 pt)</translation>
    </message>
    <message>
        <source>4 (14pt)</source>
        <translation>4 (14 pt)</translation>
    </message>
    <message>
        <source>5 (18pt)</source>
        <translation>5 (18 pt)</translation>
    </message>
    <message>
        <source>6 (24pt)</source>
        <translation>6 (24 pt)</translation>
    </message>
    <message>
        <source>7 (36pt)</source>
        <translation>7 (36 pt)</translation>
    </message>
    <message>
        <source> Timer </source>
        <translation> Temporizador </translation>
    </message>
    <message>
        <source>Timer &amp;On</source>
        <translation>&amp;Temporizador activado</translation>
    </message>
    <message>
        <source>&amp;Minutes remaining:</source>
        <translation>&amp;Minutos restantes:</translation>
    </message>
    <message>
        <source> Test settings </source>
        <translation> Configuración de la prueba </translation>
    </message>
    <message>
        <source>Show &amp;Grade Item button</source>
        <translation>Mostrar el botón «Ca&amp;lificar pregunta»</translation>
    </message>
    <message>
        <source>&amp;Randomize Choices</source>
        <translation>&amp;Respuestas en orden aleatorio</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Finished tests can also go to the class&apos;s results server. They are kept on this computer until the server has them.</source>
        <translation>Las pruebas terminadas también pueden enviarse al servidor de resultados de la clase. Se guardan en este equipo hasta que el servidor las recibe.</translation>
    </message>
    <message>
        <source>Server &amp;URL:</source>
        <translation>&amp;URL del servidor:</translation>
    </message>
    <message>
        <source>U&amp;ser:</source>
        <translation>U&amp;suario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <source>This is not a results server address.</source>
        <translation>Esta no es la dirección de un servidor de resultados.</translation>
    </message>
    <message>
        <source>The server and user are set by the administrator of this computer.</source>
        <translation>El servidor y el usuario los establece el administrador de este equipo.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>La contraseña se guarda en el llavero del escritorio.</translation>
    </message>
    <message>
        <source>postgresql://server/database</source>
        <translation>postgresql://servidor/base_de_datos</translation>
    </message>
</context>
<context>
    <name>rizuzu::TScoreChart</name>
    <message>
        <source>Score</source>
        <translation>Puntuación</translation>
    </message>
    <message>
        <source>Passing score</source>
        <translation>Puntuación mínima</translation>
    </message>
</context>
</TS>
