<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Unknown exception</source>
        <translation>Exception inconnue</translation>
    </message>
    <message>
        <source>Do you want to save your work?</source>
        <translation>Voulez-vous enregistrer votre travail&#xa0;?</translation>
    </message>
    <message>
        <source>If you wish to keep any changes you should save your work.</source>
        <translation>Si vous souhaitez conserver vos modifications, vous devez enregistrer votre travail.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>Tou&amp;s</translation>
    </message>
</context>
<context>
    <name>Temulatedform</name>
    <message>
        <source>Command links</source>
        <translation>Liens de commande</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Shield</source>
        <translation>Bouclier</translation>
    </message>
    <message>
        <source>Click to see more</source>
        <translation>Cliquez pour en voir plus</translation>
    </message>
    <message>
        <source>Click to hide</source>
        <translation>Cliquez pour masquer</translation>
    </message>
    <message>
        <source>Hide details</source>
        <translation>Masquer les détails</translation>
    </message>
    <message>
        <source>See details</source>
        <translation>Montrer les détails</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>the word that makes a custom button or command link end the dialog as a cancel</comment>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>taskdialog</name>
    <message>
        <source>Shows one task dialog described by the options (or by a JSON object
with the same fields by name, e.g. {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]})
and prints what the user chose as one line of JSON, always in this form
(these four fields in this order, a space after each colon and comma):
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName is a common button&apos;s name or a custom button&apos;s caption without
its note; radio is 0 without radio buttons. With --print only the values
asked for are printed, one a line, e.g. --print button gives: 101
Common buttons are numbered ok 1, cancel 2, abort 3, retry 4, ignore 5,
yes 6, no 7, all 8, notoall 9, yestoall 10, help 10; custom buttons 100,
101, ... and radio buttons 200, 201, ... in the order given.

With --progress the bar follows the numbers (0 to 100, one per line) read
from standard input; the end of the input after 100 closes the dialog
with OK (1). Cancel ends it with Cancel (2) so that the script can stop
the producer.

Exit status:
  0  a button was chosen
  1  the dialog was cancelled or closed (button 2)
  2  usage error: a bad option, icon, button, JSON document or progress value
  3  no display is available (run it under xvfb-run -a)
  4  the dialog could not be shown</source>
        <translation>Affiche une boîte de dialogue de tâche décrite par les options (ou par un objet
JSON ayant les mêmes champs par nom, p. ex. {&quot;instruction&quot;: &quot;Go?&quot;, &quot;button&quot;: [&quot;yes&quot;, &quot;no&quot;]})
et écrit le choix de l&apos;utilisateur sur une ligne JSON, toujours sous cette forme
(ces quatre champs dans cet ordre, une espace après chaque deux-points et virgule) :
  {&quot;button&quot;: 101, &quot;buttonName&quot;: &quot;Second&quot;, &quot;radio&quot;: 201, &quot;verified&quot;: true}
buttonName est le nom d&apos;un bouton standard ou le libellé d&apos;un bouton personnalisé
sans sa note ; radio vaut 0 sans boutons radio. Avec --print, seules les valeurs
demandées sont écrites, une par ligne, p. ex. --print button donne : 101
Les boutons standard sont numérotés ok 1, cancel 2, abort 3, retry 4, ignore 5,
yes 6, no 7, all 8, notoall 9, yestoall 10, help 10 ; les boutons personnalisés
100, 101, ... et les boutons radio 200, 201, ... dans l&apos;ordre indiqué.

Avec --progress, la barre suit les nombres (de 0 à 100, un par ligne) lus sur
l&apos;entrée standard ; la fin de l&apos;entrée après 100 ferme la boîte de dialogue
avec OK (1). Annuler la termine avec Cancel (2) pour que le script puisse
arrêter le producteur.

Code de retour :
  0  un bouton a été choisi
  1  la boîte de dialogue a été annulée ou fermée (bouton 2)
  2  erreur d&apos;utilisation : option, icône, bouton, document JSON ou valeur de
     progression incorrects
  3  aucun affichage disponible (lancer sous xvfb-run -a)
  4  la boîte de dialogue n&apos;a pas pu être affichée</translation>
    </message>
    <message>
        <source>The window title.</source>
        <translation>Le titre de la fenêtre.</translation>
    </message>
    <message>
        <source>The main instruction.</source>
        <translation>L&apos;instruction principale.</translation>
    </message>
    <message>
        <source>The content; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; are shown as links.</source>
        <translation>Le contenu ; &lt;a href=&quot;...&quot;&gt;links&lt;/a&gt; s&apos;affichent sous forme de liens.</translation>
    </message>
    <message>
        <source>The text shown when the user expands the dialog.</source>
        <translation>Le texte affiché quand l&apos;utilisateur déplie la boîte de dialogue.</translation>
    </message>
    <message>
        <source>The footer.</source>
        <translation>Le pied de page.</translation>
    </message>
    <message>
        <source>The footer icon, named as for --icon.</source>
        <translation>L&apos;icône du pied de page, nommée comme pour --icon.</translation>
    </message>
    <message>
        <source>A common button (repeatable): ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall or help.</source>
        <translation>Un bouton standard (répétable) : ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall ou help.</translation>
    </message>
    <message>
        <source>A custom button, 100 and up (repeatable); \n separates a command link&apos;s note.</source>
        <translation>Un bouton personnalisé, à partir de 100 (répétable) ; \n sépare la note d&apos;un lien de commande.</translation>
    </message>
    <message>
        <source>Shows the custom buttons as command links.</source>
        <translation>Affiche les boutons personnalisés comme liens de commande.</translation>
    </message>
    <message>
        <source>A radio button, 200 and up (repeatable).</source>
        <translation>Un bouton radio, à partir de 200 (répétable).</translation>
    </message>
    <message>
        <source>The number (or common name) of the default button.</source>
        <translation>Le numéro (ou le nom standard) du bouton par défaut.</translation>
    </message>
    <message>
        <source>The number of the radio button selected at first.</source>
        <translation>Le numéro du bouton radio sélectionné au départ.</translation>
    </message>
    <message>
        <source>The verification check box&apos;s text.</source>
        <translation>Le texte de la case à cocher de vérification.</translation>
    </message>
    <message>
        <source>Escape and the window&apos;s close button cancel the dialog.</source>
        <translation>Échap et le bouton de fermeture de la fenêtre annulent la boîte de dialogue.</translation>
    </message>
    <message>
        <source>Shows the expanded text from the start.</source>
        <translation>Affiche le texte déplié dès le départ.</translation>
    </message>
    <message>
        <source>Shows a classic message box instead (it has no progress bar: not with --progress).</source>
        <translation>Affiche à la place une boîte de message classique (sans barre de progression : pas avec --progress).</translation>
    </message>
    <message>
        <source>Shows a progress bar fed from standard input.</source>
        <translation>Affiche une barre de progression alimentée par l&apos;entrée standard.</translation>
    </message>
    <message>
        <source>Reads the description from a JSON file, or from standard input with -.</source>
        <translation>Lit la description dans un fichier JSON, ou sur l&apos;entrée standard avec -.</translation>
    </message>
    <message>
        <source>Renders the dialog as it looks once shown to a PNG file, without a display, and exits.</source>
        <translation>Enregistre dans un fichier PNG l&apos;image de la boîte de dialogue telle qu&apos;elle apparaît une fois affichée, sans affichage, puis quitte.</translation>
    </message>
    <message>
        <source>The screenshot&apos;s scale (default 1).</source>
        <translation>L&apos;échelle de la capture d&apos;écran (1 par défaut).</translation>
    </message>
    <message>
        <source>%1: unknown icon &apos;%2&apos; (none, error, warning, information, question, shield)</source>
        <translation>%1: icône inconnue &apos;%2&apos; (none, error, warning, information, question, shield)</translation>
    </message>
    <message>
        <source>%1: unknown button &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</source>
        <translation>%1: bouton inconnu &apos;%2&apos; (ok, yes, no, cancel, abort, retry, ignore, all, notoall, yestoall, help)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither a number nor a button name</source>
        <translation>%1: &apos;%2&apos; n&apos;est ni un nombre ni un nom de bouton</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a number</source>
        <translation>%1: &apos;%2&apos; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; must be %2</source>
        <translation>--json: le champ &quot;%1&quot; doit être %2</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot;</source>
        <translation>--json: champ &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: unknown field &quot;%1&quot;</source>
        <translation>--json: champ inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--json: %1</source>
        <translation>--json: %1</translation>
    </message>
    <message>
        <source>--json: cannot read &apos;%1&apos;: %2</source>
        <translation>--json: impossible de lire &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>--json: malformed JSON at offset %1: %2</source>
        <translation>--json: JSON mal formé à la position %1 : %2</translation>
    </message>
    <message>
        <source>--json: the description must be a JSON object</source>
        <translation>--json: la description doit être un objet JSON</translation>
    </message>
    <message>
        <source>--json: field &quot;%1&quot; is given twice</source>
        <translation>--json: le champ &quot;%1&quot; est indiqué deux fois</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a factor from %3 to %4</source>
        <translation>%1: &apos;%2&apos; n&apos;est pas un facteur compris entre %3 et %4</translation>
    </message>
    <message>
        <source>--scale: only with --screenshot</source>
        <translation>--scale: seulement avec --screenshot</translation>
    </message>
    <message>
        <source>--screenshot: the file name is empty</source>
        <translation>--screenshot: le nom de fichier est vide</translation>
    </message>
    <message>
        <source>--progress: standard input cannot carry both the JSON description and the progress (give --json a file)</source>
        <translation>--progress: l&apos;entrée standard ne peut pas transmettre à la fois la description JSON et la progression (donnez un fichier à --json)</translation>
    </message>
    <message>
        <source>--progress: a classic message box (--old-style) shows no progress</source>
        <translation>--progress: une boîte de message classique (--old-style) n&apos;affiche pas de progression</translation>
    </message>
    <message>
        <source>standard input is closed</source>
        <translation>l&apos;entrée standard est fermée</translation>
    </message>
    <message>
        <source>standard input is not open for reading</source>
        <translation>l&apos;entrée standard n&apos;est pas ouverte en lecture</translation>
    </message>
    <message>
        <source>standard input is no pipe, file or terminal</source>
        <translation>l&apos;entrée standard n&apos;est ni un tube, ni un fichier, ni un terminal</translation>
    </message>
    <message>
        <source>%1: cannot open the display (%2); run it under Xvfb: xvfb-run -a %1
</source>
        <translation>%1: impossible d&apos;ouvrir l&apos;affichage (%2) ; lancez-le sous Xvfb : xvfb-run -a %1
</translation>
    </message>
    <message>
        <source>the picture could not be encoded</source>
        <translation>l&apos;image n&apos;a pas pu être encodée</translation>
    </message>
    <message>
        <source>cannot create a file in its folder: %1</source>
        <translation>impossible de créer un fichier dans son dossier : %1</translation>
    </message>
    <message>
        <source>only %1 of %2 bytes could be written</source>
        <translation>seuls %1 octets sur %2 ont pu être écrits</translation>
    </message>
    <message>
        <source>
Limits of the input (more is a usage error):
  --json       a description of at most %1 MiB (%2 bytes)
  --progress   lines of at most %3 bytes, the line end not counted
</source>
        <translation>
Limites de l&apos;entrée (au-delà, c&apos;est une erreur d&apos;utilisation) :
  --json       une description d&apos;au plus %1 MiB (%2 octets)
  --progress   des lignes d&apos;au plus %3 octets, fin de ligne non comprise
</translation>
    </message>
    <message>
        <source>it is longer than %1 bytes</source>
        <translation>le contenu dépasse %1 octets</translation>
    </message>
    <message>
        <source>--progress: &apos;%1&apos; on standard input is not a number</source>
        <translation>--progress: &apos;%1&apos; sur l&apos;entrée standard n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>--progress: a line on standard input is longer than %1 bytes: &apos;%2&apos;</source>
        <translation>--progress: une ligne de l&apos;entrée standard dépasse %1 octets : &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--screenshot: the dialog did not come up</source>
        <translation>--screenshot: la boîte de dialogue ne s&apos;est pas affichée</translation>
    </message>
    <message>
        <source>--screenshot: cannot write &apos;%1&apos;: %2</source>
        <translation>--screenshot: impossible d&apos;écrire &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>Try &apos;%1 --help&apos; for the options.</source>
        <translation>Essayez &apos;%1 --help&apos; pour voir les options.</translation>
    </message>
    <message>
        <source>--progress: %1; feed it from a pipe or a file</source>
        <translation>--progress: %1 ; alimentez-la depuis un tube ou un fichier</translation>
    </message>
    <message>
        <source>no display found (DISPLAY and WAYLAND_DISPLAY are unset); run it under Xvfb: xvfb-run -a %1</source>
        <translation>aucun affichage trouvé (DISPLAY et WAYLAND_DISPLAY ne sont pas définies) ; lancez-le sous Xvfb : xvfb-run -a %1</translation>
    </message>
    <message>
        <source>the dialog could not be shown (result %1)</source>
        <translation>la boîte de dialogue n&apos;a pas pu être affichée (résultat %1)</translation>
    </message>
    <message>
        <source>The platform plugin: xcb, wayland, offscreen, ...</source>
        <translation>Le plugin de plateforme : xcb, wayland, offscreen, ...</translation>
    </message>
    <message>
        <source>Where the platform plugins are.</source>
        <translation>L&apos;emplacement des plugins de plateforme.</translation>
    </message>
    <message>
        <source>The platform theme.</source>
        <translation>Le thème de la plateforme.</translation>
    </message>
    <message>
        <source>An additional plugin to load (repeatable).</source>
        <translation>Un plugin supplémentaire à charger (répétable).</translation>
    </message>
    <message>
        <source>The window&apos;s geometry, as 400x200+50+50.</source>
        <translation>La géométrie de la fenêtre, p. ex. 400x200+50+50.</translation>
    </message>
    <message>
        <source>The window&apos;s icon.</source>
        <translation>L&apos;icône de la fenêtre.</translation>
    </message>
    <message>
        <source>The window&apos;s title.</source>
        <translation>Le titre de la fenêtre.</translation>
    </message>
    <message>
        <source>Lays the dialog out from right to left.</source>
        <translation>Dispose la boîte de dialogue de droite à gauche.</translation>
    </message>
    <message>
        <source>Restores an earlier session.</source>
        <translation>Restaure une session antérieure.</translation>
    </message>
    <message>
        <source>The widget style, e.g. Fusion.</source>
        <translation>Le style des widgets, p. ex. Fusion.</translation>
    </message>
    <message>
        <source>A style sheet for the widgets.</source>
        <translation>Une feuille de style pour les widgets.</translation>
    </message>
    <message>
        <source>Prints how many widgets are left at the end.</source>
        <translation>Indique combien de widgets restent à la fin.</translation>
    </message>
    <message>
        <source>The X display instead of $DISPLAY (xcb).</source>
        <translation>L&apos;affichage X à utiliser au lieu de $DISPLAY (xcb).</translation>
    </message>
    <message>
        <source>The same as -qwindowgeometry (xcb).</source>
        <translation>Identique à -qwindowgeometry (xcb).</translation>
    </message>
    <message>
        <source>The instance name of the window (xcb).</source>
        <translation>Le nom d&apos;instance de la fenêtre (xcb).</translation>
    </message>
    <message>
        <source>The X visual to use (xcb).</source>
        <translation>Le visual X à utiliser (xcb).</translation>
    </message>
    <message>
        <source>Never grabs the mouse (xcb).</source>
        <translation>Ne capture jamais la souris (xcb).</translation>
    </message>
    <message>
        <source>Grabs the mouse even under a debugger (xcb).</source>
        <translation>Capture la souris même sous un débogueur (xcb).</translation>
    </message>
    <message>
        <source>
Qt&apos;s options, passed on to Qt (with one dash or two):
</source>
        <translation>
Options de Qt, transmises à Qt (avec un ou deux tirets) :
</translation>
    </message>
    <message>
        <source>a string</source>
        <translation>une chaîne de caractères</translation>
    </message>
    <message>
        <source>true or false</source>
        <translation>true ou false</translation>
    </message>
    <message>
        <source>an icon name</source>
        <translation>un nom d&apos;icône</translation>
    </message>
    <message>
        <source>a whole number from -2147483648 to 2147483647</source>
        <translation>un nombre entier de -2147483648 à 2147483647</translation>
    </message>
    <message>
        <source>a string or a list of strings</source>
        <translation>une chaîne ou une liste de chaînes</translation>
    </message>
    <message>
        <source>Shows the dialog in these colours instead of the desktop&apos;s: light, dark, high-contrast (black on white) or high-contrast-inverse (white on black).</source>
        <translation>Affiche la boîte de dialogue dans ces couleurs au lieu de celles du bureau : light, dark, high-contrast (noir sur blanc) ou high-contrast-inverse (blanc sur noir).</translation>
    </message>
    <message>
        <source>%1: unknown scheme &apos;%2&apos; (%3)</source>
        <translation>%1: jeu de couleurs inconnu &apos;%2&apos; (%3)</translation>
    </message>
    <message>
        <source>
  5  --timeout closed the dialog; the answer then ends with &quot;timeout&quot;: true</source>
        <translation>
  5  --timeout a fermé la boîte de dialogue ; la réponse se termine alors par &quot;timeout&quot;: true</translation>
    </message>
    <message>
        <source>
With --yes-no, no exits with 1 as a cancel does. With --exit-status button
the status is the chosen button&apos;s number instead (6 yes, 7 no, 100 the
first custom button).</source>
        <translation>
Avec --yes-no, no sort avec 1 comme une annulation. Avec --exit-status button,
le statut est plutôt le numéro du bouton choisi (6 yes, 7 no, 100 le premier
bouton personnalisé).</translation>
    </message>
    <message>
        <source>The main icon: none, error, warning, information, question, shield, a name of the desktop&apos;s icon theme (e.g. drive-harddisk) or a PNG or SVG file.</source>
        <translation>L&apos;icône principale : none, error, warning, information, question, shield, un nom du thème d&apos;icônes du bureau (p. ex. drive-harddisk) ou un fichier PNG ou SVG.</translation>
    </message>
    <message>
        <source>The window&apos;s icon, named as for --icon (but for the six names).</source>
        <translation>L&apos;icône de la fenêtre, nommée comme pour --icon (sauf les six noms).</translation>
    </message>
    <message>
        <source>With --progress: starts with a busy bar; an input line pulsate switches to it and a number back to the bar, a line starting with # replaces the content.</source>
        <translation>Avec --progress : commence par une barre d&apos;activité ; une ligne pulsate de l&apos;entrée y bascule et un nombre revient à la barre, une ligne commençant par # remplace le contenu.</translation>
    </message>
    <message>
        <source>With --progress: closes the dialog with OK when the input reaches 100 or ends.</source>
        <translation>Avec --progress : ferme la boîte de dialogue avec OK quand l&apos;entrée atteint 100 ou se termine.</translation>
    </message>
    <message>
        <source>With --progress: shows no Cancel button.</source>
        <translation>Avec --progress : n&apos;affiche pas de bouton Annuler.</translation>
    </message>
    <message>
        <source>With --progress: a bad input line is a usage error (2) instead of a warning and skipped.</source>
        <translation>Avec --progress : une ligne d&apos;entrée invalide est une erreur d&apos;utilisation (2) au lieu d&apos;un avertissement suivi de son omission.</translation>
    </message>
    <message>
        <source>Adds the buttons yes and no; the exit status is 0 for yes and 1 for no.</source>
        <translation>Ajoute les boutons yes et no ; le statut de sortie est 0 pour yes et 1 pour no.</translation>
    </message>
    <message>
        <source>What the exit status tells: chosen (0 chosen, 1 cancelled; the default) or button (the chosen button&apos;s number, custom buttons up to 250).</source>
        <translation>Ce qu&apos;indique le statut de sortie : chosen (0 choisi, 1 annulé ; par défaut) ou button (le numéro du bouton choisi, boutons personnalisés jusqu&apos;à 250).</translation>
    </message>
    <message>
        <source>Closes the dialog after this many seconds as if its default button were pressed; the exit status is then 5 and the answer ends with &quot;timeout&quot;: true.</source>
        <translation>Ferme la boîte de dialogue après ce nombre de secondes comme si son bouton par défaut était pressé ; le statut de sortie est alors 5 et la réponse se termine par &quot;timeout&quot;: true.</translation>
    </message>
    <message>
        <source>The window&apos;s width in pixels; the texts wrap in it, buttons that need more widen it and the screen caps it.</source>
        <translation>La largeur de la fenêtre en pixels ; les textes s&apos;y replient, les boutons qui ont besoin de plus l&apos;élargissent et l&apos;écran la limite.</translation>
    </message>
    <message>
        <source>Prints this field of the answer alone instead of the JSON line (repeatable, one value a line, in the order given): button, button-name, radio, verified or timeout.</source>
        <translation>Affiche seulement ce champ de la réponse au lieu de la ligne JSON (répétable, une valeur par ligne, dans l&apos;ordre donné) : button, button-name, radio, verified ou timeout.</translation>
    </message>
    <message>
        <source>%1: no image file &apos;%2&apos;</source>
        <translation>%1 : pas de fichier image &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1: unknown mode &apos;%2&apos; (chosen, button)</source>
        <translation>%1 : mode inconnu &apos;%2&apos; (chosen, button)</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of seconds above 0</source>
        <translation>%1 : &apos;%2&apos; n&apos;est pas un nombre entier de secondes supérieur à 0</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is not a whole number of pixels above 0</source>
        <translation>%1 : &apos;%2&apos; n&apos;est pas un nombre entier de pixels supérieur à 0</translation>
    </message>
    <message>
        <source>--exit-status button: an exit status carries at most %1 custom buttons</source>
        <translation>--exit-status button : un statut de sortie admet au plus %1 boutons personnalisés</translation>
    </message>
    <message>
        <source>%1: only with --progress</source>
        <translation>%1 : seulement avec --progress</translation>
    </message>
    <message>
        <source>%1: unknown field &apos;%2&apos; (button, button-name, radio, verified, timeout)</source>
        <translation>%1 : champ inconnu &apos;%2&apos; (button, button-name, radio, verified, timeout)</translation>
    </message>
    <message>
        <source>%1 (line %2); the line is skipped</source>
        <translation>%1 (ligne %2) ; la ligne est ignorée</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is neither an icon of the icon theme nor a PNG or SVG file that can be read</source>
        <translation>%1 : &apos;%2&apos; n&apos;est ni une icône du thème d&apos;icônes ni un fichier PNG ou SVG lisible</translation>
    </message>
    <message>
        <source>a number</source>
        <translation>un nombre</translation>
    </message>
    <message>
        <source>--json: field &quot;screenshot&quot; is not taken: a description never chooses a file to write; give --screenshot on the command line</source>
        <translation>--json: le champ &quot;screenshot&quot; n&apos;est pas accepté : une description ne choisit jamais un fichier à écrire ; donnez --screenshot sur la ligne de commande</translation>
    </message>
    <message>
        <source>nothing to show: give the dialog a text (--instruction, --content, --title, --footer, --expanded, --verify), a button (--button, --custom, --yes-no), a radio button (--radio) or --progress, as options or in a --json description</source>
        <translation>rien à afficher : donnez à la boîte de dialogue un texte (--instruction, --content, --title, --footer, --expanded, --verify), un bouton (--button, --custom, --yes-no), un bouton radio (--radio) ou --progress, en options ou dans une description --json</translation>
    </message>
    <message>
        <source>--default-button: a classic message box (--old-style) closes by its own default button when --timeout runs out</source>
        <translation>--default-button : une boîte de message classique (--old-style) se ferme par son propre bouton par défaut quand --timeout expire</translation>
    </message>
    <message>
        <source>%1: there is no file &apos;%2&apos;</source>
        <translation>%1 : le fichier &apos;%2&apos; n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is no regular file</source>
        <translation>%1 : &apos;%2&apos; n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1: &apos;%2&apos; is longer than %3 bytes</source>
        <translation>%1 : &apos;%2&apos; dépasse %3 octets</translation>
    </message>
    <message>
        <source>%1: the connection to the display (%2) was lost; the dialog was not answered
</source>
        <translation>%1 : la connexion à l&apos;affichage (%2) a été perdue ; la boîte de dialogue n&apos;a pas reçu de réponse
</translation>
    </message>
    <message>
        <source>standard output is closed, so the answer would be lost; give it &gt;/dev/null to discard the answer</source>
        <translation>la sortie standard est fermée, la réponse serait donc perdue ; redirigez-la vers &gt;/dev/null pour ignorer la réponse</translation>
    </message>
    <message>
        <source>cannot write the answer to standard output: %1</source>
        <translation>impossible d&apos;écrire la réponse sur la sortie standard : %1</translation>
    </message>
</context>
</TS>
