<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>THistoryStore</name>
    <message>
        <source>%1 is kept locked by another program.</source>
        <translation>Otro programa mantiene bloqueado %1.</translation>
    </message>
    <message>
        <source>%1 may not be written.</source>
        <translation>No se permite escribir en %1.</translation>
    </message>
    <message>
        <source>%1 is damaged.</source>
        <translation>%1 está dañado.</translation>
    </message>
    <message>
        <source>The disk that holds %1 is full.</source>
        <translation>El disco que contiene %1 está lleno.</translation>
    </message>
    <message>
        <source>%1 cannot be opened.</source>
        <translation>No se puede abrir %1.</translation>
    </message>
    <message>
        <source>%1 did not answer within %2 seconds.</source>
        <translation>%1 no respondió en %2 segundos.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 no existe.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be made.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: no SQLite connection.</source>
        <translation>No se puede abrir %1: no hay conexión SQLite.</translation>
    </message>
    <message>
        <source>%1 was written by a later version of the program.</source>
        <translation>%1 fue escrito por una versión más reciente del programa.</translation>
    </message>
    <message>
        <source>%1 is damaged and cannot be moved aside.</source>
        <translation>%1 está dañado y no se puede apartar.</translation>
    </message>
    <message>
        <source>A result to be sent needs its attempt&apos;s UUID.</source>
        <translation>Un resultado que se va a enviar necesita el UUID de su intento.</translation>
    </message>
    <message>
        <source>%1 is damaged or no score history: it holds the %2 &quot;%3&quot;, which the program does not make.</source>
        <translation>%1 está dañado o no es un historial de resultados: contiene el objeto «%3» (%2), que el programa no crea.</translation>
    </message>
</context>
<context>
    <name>TResultsServer</name>
    <message>
        <source>&quot;%1&quot; is not a results server address of the form postgresql://user@host:port/database.</source>
        <translation>«%1» no es una dirección de servidor de resultados de la forma postgresql://user@host:port/database.</translation>
    </message>
    <message>
        <source>The address carries a password. Keep the password in the keyring, a password file or PGPASSFILE instead.</source>
        <translation>La dirección contiene una contraseña. Guarde la contraseña en el llavero, en un archivo de contraseña o en PGPASSFILE.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a database name.</source>
        <translation>«%1» no es un nombre de base de datos.</translation>
    </message>
    <message>
        <source>The value of %1 may not contain &quot;;&quot;.</source>
        <translation>El valor de %1 no puede contener «;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a port number.</source>
        <translation>«%1» no es un número de puerto.</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; is not taken from a results server address.</source>
        <translation>La opción «%1» no se admite en una dirección de servidor de resultados.</translation>
    </message>
    <message>
        <source>The address names no database.</source>
        <translation>La dirección no indica ninguna base de datos.</translation>
    </message>
    <message>
        <source>Password file %1: %2</source>
        <translation>Archivo de contraseña %1: %2</translation>
    </message>
    <message>
        <source>it does not exist.</source>
        <translation>no existe.</translation>
    </message>
    <message>
        <source>it is not a regular file.</source>
        <translation>no es un archivo normal.</translation>
    </message>
    <message>
        <source>it is larger than 4 KiB.</source>
        <translation>ocupa más de 4 KiB.</translation>
    </message>
    <message>
        <source>it belongs to another user.</source>
        <translation>pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>others may read it; allow only its owner (chmod 600).</source>
        <translation>otros pueden leerlo; permita el acceso solo a su propietario (chmod 600).</translation>
    </message>
    <message>
        <source>its first line is empty.</source>
        <translation>su primera línea está vacía.</translation>
    </message>
</context>
<context>
    <name>TResultsStore</name>
    <message>
        <source>The PostgreSQL driver of Qt SQL is not installed.</source>
        <translation>El controlador PostgreSQL de Qt SQL no está instalado.</translation>
    </message>
    <message>
        <source>%1 holds results tables of a later version of the program (%2).</source>
        <translation>%1 contiene tablas de resultados de una versión más reciente del programa (%2).</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFClassResults</name>
    <message>
        <source>Class Results [%1]</source>
        <translation>Resultados de la clase [%1]</translation>
    </message>
    <message>
        <source>&amp;Attempts</source>
        <translation>I&amp;ntentos</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Prueba</translation>
    </message>
    <message>
        <source>&amp;Questions</source>
        <translation>Pre&amp;guntas</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>Ac&amp;tualizar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Intentos</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Export attempts (CS&amp;V)...</source>
        <translation>Exportar intentos (CS&amp;V)...</translation>
    </message>
    <message>
        <source>Export results (QT&amp;I)...</source>
        <translation>Exportar resultados (QT&amp;I)...</translation>
    </message>
    <message>
        <source>Histogram of scores</source>
        <translation>Histograma de puntuaciones</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Answers of the selected question:</source>
        <translation>Respuestas de la pregunta seleccionada:</translation>
    </message>
    <message>
        <source>Answers of the selected question</source>
        <translation>Respuestas de la pregunta seleccionada</translation>
    </message>
    <message>
        <source>&amp;Edit question...</source>
        <translation>E&amp;ditar pregunta...</translation>
    </message>
    <message>
        <source>Export q&amp;uestions (CSV)...</source>
        <translation>Exportar preg&amp;untas (CSV)...</translation>
    </message>
    <message>
        <source>The results server cannot be read: %1</source>
        <translation>No se puede leer el servidor de resultados: %1</translation>
    </message>
    <message>
        <source>The score history cannot be read: %1</source>
        <translation>No se puede leer el historial de resultados: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n attempts on the results server %1.</source>
        <translation>
            <numerusform>%n intento en el servidor de resultados %1.</numerusform>
            <numerusform>%n intentos en el servidor de resultados %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n attempts in the score history on this computer.</source>
        <translation>
            <numerusform>%n intento en el historial de resultados de este equipo.</numerusform>
            <numerusform>%n intentos en el historial de resultados de este equipo.</numerusform>
        </translation>
    </message>
    <message>
        <source>Candidate</source>
        <translation>Candidato</translation>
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
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Mínimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Máximo</translation>
    </message>
    <message>
        <source>Pass rate</source>
        <translation>Tasa de aprobados</translation>
    </message>
    <message>
        <source>Reliability (alpha)</source>
        <translation>Fiabilidad (alfa)</translation>
    </message>
    <message>
        <source>Questions every attempt had</source>
        <translation>Preguntas comunes a todos los intentos</translation>
    </message>
    <message>
        <source>Standard error</source>
        <translation>Error típico de medida</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puntuaciones</translation>
    </message>
    <message>
        <source>Score from</source>
        <translation>Puntuación desde</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Facility</source>
        <translation>Facilidad</translation>
    </message>
    <message>
        <source>Std dev</source>
        <translation>Desv. est.</translation>
    </message>
    <message>
        <source>Discrimination</source>
        <translation>Discriminación</translation>
    </message>
    <message>
        <source>Upper-lower</source>
        <translation>Sup.-inf.</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Avisos</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respuesta</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Correcta</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Upper group</source>
        <translation>Grupo superior</translation>
    </message>
    <message>
        <source>Lower group</source>
        <translation>Grupo inferior</translation>
    </message>
    <message>
        <source>Wrong response</source>
        <translation>Respuesta incorrecta</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n attempt(s) from the results server?</source>
        <translation>
            <numerusform>¿Eliminar %n intento del servidor de resultados?</numerusform>
            <numerusform>¿Eliminar %n intentos del servidor de resultados?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n attempt(s) from the score history?</source>
        <translation>
            <numerusform>¿Eliminar %n intento del historial de resultados?</numerusform>
            <numerusform>¿Eliminar %n intentos del historial de resultados?</numerusform>
        </translation>
    </message>
    <message>
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>No se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Export attempts</source>
        <translation>Exportar intentos</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Export questions</source>
        <translation>Exportar preguntas</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Exportar resultados</translation>
    </message>
    <message>
        <source>too hard</source>
        <translation>demasiado difícil</translation>
    </message>
    <message>
        <source>too easy</source>
        <translation>demasiado fácil</translation>
    </message>
    <message>
        <source>low discrimination</source>
        <translation>baja discriminación</translation>
    </message>
    <message>
        <source>misleading option</source>
        <translation>opción engañosa</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>rizuzu::TFResultsSource</name>
    <message>
        <source>Class Results</source>
        <translation>Resultados de la clase</translation>
    </message>
    <message>
        <source>Read the class&apos;s results from:</source>
        <translation>Leer los resultados de la clase de:</translation>
    </message>
    <message>
        <source>the score &amp;history on this computer</source>
        <translation>el &amp;historial de resultados de este equipo</translation>
    </message>
    <message>
        <source>a results &amp;server</source>
        <translation>un &amp;servidor de resultados</translation>
    </message>
    <message>
        <source>&amp;Remember the password in the keyring</source>
        <translation>&amp;Recordar la contraseña en el llavero</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;Teacher:</source>
        <translation>Pro&amp;fesor:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Con&amp;traseña:</translation>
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
        <source>The results server cannot be reached: %1</source>
        <translation>No se puede acceder al servidor de resultados: %1</translation>
    </message>
    <message>
        <source>The password cannot be remembered: no keyring answers.</source>
        <translation>No se puede recordar la contraseña: ningún llavero responde.</translation>
    </message>
</context>
</TS>
