<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Orthel::ConfigDialog</name>
    <message>
        <source>Spell Checking Configuration</source>
        <comment>@title:window</comment>
        <translation>Einstellungen der Rechtschreibprüfung</translation>
    </message>
</context>
<context>
    <name>Orthel::ConfigWidget</name>
    <message>
        <source>Spelling</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Personal Words</source>
        <translation>Eigene Wörter</translation>
    </message>
</context>
<context>
    <name>Orthel::Dialog</name>
    <message>
        <source>Check Spelling</source>
        <comment>@title:window</comment>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Spell check complete.</source>
        <translation>Rechtschreibprüfung abgeschlossen.</translation>
    </message>
    <message>
        <source>Spell check stopped.</source>
        <translation>Rechtschreibprüfung angehalten.</translation>
    </message>
    <message>
        <source>Spell check canceled.</source>
        <translation>Rechtschreibprüfung abgebrochen.</translation>
    </message>
    <message>
        <source>Spell checking in progress…</source>
        <comment>@info:progress</comment>
        <translation>Rechtschreibprüfung läuft …</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary (%1)</source>
        <comment>%1 = the name of the dictionary&apos;s language</comment>
        <translation>&lt;&lt; Zum Wörterbuch hinzufügen (%1)</translation>
    </message>
</context>
<context>
    <name>Orthel::Highlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>Rechtschreibprüfung während der Eingabe eingeschaltet.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>Rechtschreibprüfung während der Eingabe ausgeschaltet.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Zu viele falsch geschriebene Wörter. Rechtschreibprüfung während der Eingabe ausgeschaltet.</translation>
    </message>
</context>
<context>
    <name>Orthel::Loader</name>
    <message>
        <source>40</source>
        <comment>dictionary variant</comment>
        <translation>40</translation>
    </message>
    <message>
        <source>60</source>
        <comment>dictionary variant</comment>
        <translation>60</translation>
    </message>
    <message>
        <source>80</source>
        <comment>dictionary variant</comment>
        <translation>80</translation>
    </message>
    <message>
        <source>-ise suffixes</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ise</translation>
    </message>
    <message>
        <source>-ize suffixes</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ize</translation>
    </message>
    <message>
        <source>-ise suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ise, mit Akzenten</translation>
    </message>
    <message>
        <source>-ise suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ise, ohne Akzente</translation>
    </message>
    <message>
        <source>-ize suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ize, mit Akzenten</translation>
    </message>
    <message>
        <source>-ize suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>Endungen auf -ize, ohne Akzente</translation>
    </message>
    <message>
        <source>large</source>
        <comment>dictionary variant</comment>
        <translation>groß</translation>
    </message>
    <message>
        <source>medium</source>
        <comment>dictionary variant</comment>
        <translation>mittel</translation>
    </message>
    <message>
        <source>small</source>
        <comment>dictionary variant</comment>
        <translation>klein</translation>
    </message>
    <message>
        <source>variant 0</source>
        <comment>dictionary variant</comment>
        <translation>Variante 0</translation>
    </message>
    <message>
        <source>variant 1</source>
        <comment>dictionary variant</comment>
        <translation>Variante 1</translation>
    </message>
    <message>
        <source>variant 2</source>
        <comment>dictionary variant</comment>
        <translation>Variante 2</translation>
    </message>
    <message>
        <source>without accents</source>
        <comment>dictionary variant</comment>
        <translation>ohne Akzente</translation>
    </message>
    <message>
        <source>with accents</source>
        <comment>dictionary variant</comment>
        <translation>mit Akzenten</translation>
    </message>
    <message>
        <source>with ye, modern russian</source>
        <comment>dictionary variant</comment>
        <translation>mit е, modernes Russisch</translation>
    </message>
    <message>
        <source>with yeyo, modern and old russian</source>
        <comment>dictionary variant</comment>
        <translation>mit е und ё, modernes und altes Russisch</translation>
    </message>
    <message>
        <source>with yo, old russian</source>
        <comment>dictionary variant</comment>
        <translation>mit ё, altes Russisch</translation>
    </message>
    <message>
        <source>extended</source>
        <comment>dictionary variant</comment>
        <translation>erweitert</translation>
    </message>
    <message>
        <source>%1 (%2) [%3]</source>
        <comment>dictionary name; %1 = language name, %2 = country name and %3 = language variant name</comment>
        <translation>%1 (%2) [%3]</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>dictionary name; %1 = language name, %2 = country name</comment>
        <translation>%1 (%2)</translation>
    </message>
</context>
<context>
    <name>Orthel::PersonalWordsWidget</name>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Personal Words</source>
        <translation>Eigene Wörter</translation>
    </message>
    <message>
        <source>Words you added to the dictionary; every application that checks spelling with Orthel accepts them.</source>
        <translation>Wörter, die Sie zum Wörterbuch hinzugefügt haben; jede Anwendung, die die Rechtschreibung mit Orthel prüft, nimmt sie an.</translation>
    </message>
    <message>
        <source>Filter words</source>
        <translation>Wörter filtern</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importieren …</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xportieren …</translation>
    </message>
    <message>
        <source>Excluded Words</source>
        <translation>Ausgeschlossene Wörter</translation>
    </message>
    <message>
        <source>Words always marked as misspelled, even where the dictionary knows them.</source>
        <translation>Wörter, die immer als falsch geschrieben markiert werden, auch wenn das Wörterbuch sie kennt.</translation>
    </message>
    <message>
        <source>A word never to accept</source>
        <translation>Ein Wort, das nie gelten soll</translation>
    </message>
    <message>
        <source>Exclu&amp;de</source>
        <translation>&amp;Ausschließen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Ent&amp;fernen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored as a word.</source>
        <translation>„%1“ kann nicht als Wort gespeichert werden.</translation>
    </message>
    <message>
        <source>Import Personal Words</source>
        <comment>@title:window</comment>
        <translation>Eigene Wörter importieren</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.dic);;All files (*)</source>
        <translation>Wortlisten (*.txt *.dic);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Export Personal Words</source>
        <comment>@title:window</comment>
        <translation>Eigene Wörter exportieren</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) added.</source>
        <translation>
            <numerusform>%n Wort hinzugefügt.</numerusform>
            <numerusform>%n Wörter hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) already listed.</source>
        <translation>
            <numerusform>%n Wort war schon in der Liste.</numerusform>
            <numerusform>%n Wörter waren schon in der Liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped, as no word: line(s) %1.</source>
        <translation>
            <numerusform>Übersprungen, da kein Wort: Zeile %1.</numerusform>
            <numerusform>Übersprungen, da kein Wort: Zeilen %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) written to %1.</source>
        <translation>
            <numerusform>%n Wort in %1 geschrieben.</numerusform>
            <numerusform>%n Wörter in %1 geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Orthel::SpellCheckDecorator</name>
    <message>
        <source>Looking for suggestions…</source>
        <translation>Vorschläge werden gesucht …</translation>
    </message>
    <message>
        <source>No suggestions for %1</source>
        <translation>Keine Vorschläge für „%1“</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Add to Dictionary (%1)</source>
        <comment>%1 = the name of the dictionary&apos;s language</comment>
        <translation>Zum Wörterbuch hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Spelling Language</source>
        <translation>Sprache der Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Detect for Each Sentence</source>
        <translation>Für jeden Satz erkennen</translation>
    </message>
</context>
<context>
    <name>OrthelConfigUI</name>
    <message>
        <source>No backend like hunspell/aspell/myspell installed</source>
        <translation>Keine Rechtschreibprüfung wie hunspell/aspell/myspell installiert</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Standardsprache:</translation>
    </message>
    <message>
        <source>Preferred Languages</source>
        <translation>Bevorzugte Sprachen</translation>
    </message>
    <message>
        <source>Choose your preferred languages</source>
        <translation>Wählen Sie Ihre bevorzugten Sprachen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Enable autodetection of &amp;language</source>
        <translation>Automatische &amp;Spracherkennung aktivieren</translation>
    </message>
    <message>
        <source>Enable &amp;background spellchecking</source>
        <translation>Rechtschreibprüfung im &amp;Hintergrund aktivieren</translation>
    </message>
    <message>
        <source>&amp;Automatic spell checking enabled by default</source>
        <translation>&amp;Automatische Rechtschreibprüfung standardmäßig eingeschaltet</translation>
    </message>
    <message>
        <source>Skip all &amp;uppercase words</source>
        <translation>Wörter in &amp;Großbuchstaben überspringen</translation>
    </message>
    <message>
        <source>S&amp;kip run-together words</source>
        <translation>&amp;Zusammengeschriebene Wörter überspringen</translation>
    </message>
    <message>
        <source>Ignored Words</source>
        <translation>Ignorierte Wörter</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Hinzu&amp;fügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Filter languages</source>
        <translation>Sprachen filtern</translation>
    </message>
    <message>
        <source>A word is marked as misspelled only when neither the default language nor any of the preferred languages accepts it.</source>
        <translation>Ein Wort wird nur dann als falsch geschrieben markiert, wenn weder die Standardsprache noch eine der bevorzugten Sprachen es kennt.</translation>
    </message>
    <message>
        <source>C&amp;heck against all of my languages</source>
        <translation>Mit allen meinen Sprachen Gegen alle meine Sprachen &amp;prüfenamp;prüfen</translation>
    </message>
</context>
<context>
    <name>OrthelUi</name>
    <message>
        <source>&lt;qt&gt;&lt;p&gt;This word was considered to be an &quot;unknown word&quot; because it does not match any entry in the dictionary currently in use. It may also be a word in a foreign language.&lt;/p&gt;
&lt;p&gt;If the word is not misspelled, you may add it to the dictionary by clicking &lt;b&gt;Add to Dictionary&lt;/b&gt;. If you do not want to add the unknown word to the dictionary, but you want to leave it unchanged, click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;However, if the word is misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, and click &lt;b&gt;Replace&lt;/b&gt; or &lt;b&gt;Replace All&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;p&gt;Dieses Wort gilt als „unbekanntes Wort“, weil es mit keinem Eintrag des verwendeten Wörterbuchs übereinstimmt. Es kann auch ein Wort aus einer anderen Sprache sein.&lt;/p&gt;
&lt;p&gt;Ist das Wort richtig geschrieben, können Sie es mit &lt;b&gt;Zum Wörterbuch hinzufügen&lt;/b&gt; ins Wörterbuch aufnehmen. Wollen Sie es nicht ins Wörterbuch aufnehmen, aber unverändert lassen, klicken Sie auf &lt;b&gt;Ignorieren&lt;/b&gt; oder &lt;b&gt;Alle ignorieren&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Ist das Wort dagegen falsch geschrieben, finden Sie die richtige Schreibweise vielleicht in der Liste unten. Steht sie nicht dort, können Sie sie in das Textfeld unten eingeben und auf &lt;b&gt;Ersetzen&lt;/b&gt; oder &lt;b&gt;Alle ersetzen&lt;/b&gt; klicken.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Unknown word:</source>
        <translation>Unbekanntes Wort:</translation>
    </message>
    <message>
        <source>Unknown word</source>
        <translation>Unbekanntes Wort</translation>
    </message>
    <message>
        <source>&lt;b&gt;misspelled&lt;/b&gt;</source>
        <translation>&lt;b&gt;falsch geschrieben&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Select the language of the document you are proofing here.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Wählen Sie hier die Sprache des Dokuments, das Sie prüfen.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Text excerpt showing the unknown word in its context.</source>
        <translation>Textausschnitt, der das unbekannte Wort in seinem Zusammenhang zeigt.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue proofing.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Hier sehen Sie einen Textausschnitt, der das unbekannte Wort in seinem Zusammenhang zeigt. Reicht das nicht aus, um den besten Ersatz für das unbekannte Wort zu wählen, können Sie in das zu prüfende Dokument klicken, einen größeren Teil des Textes lesen und dann hierher zurückkehren, um mit der Prüfung fortzufahren.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>... the &lt;b&gt;misspelled&lt;/b&gt; word shown in context ...</source>
        <translation>… das &lt;b&gt;falsch geschriebene&lt;/b&gt; Wort im Zusammenhang …</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;The unknown word was detected and considered unknown because it is not included in the dictionary.&lt;br&gt;
Click here if you consider the unknown word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the dictionary, then click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt; instead.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Das Wort gilt als unbekannt, weil es nicht im Wörterbuch steht.&lt;br&gt;
Klicken Sie hier, wenn das Wort richtig geschrieben ist und künftig nicht mehr als Fehler erkannt werden soll. Wollen Sie es unverändert lassen, aber nicht ins Wörterbuch aufnehmen, klicken Sie stattdessen auf &lt;b&gt;Ignorieren&lt;/b&gt; oder &lt;b&gt;Alle ignorieren&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary</source>
        <translation>&lt;&lt; Zum Wörterbuch hinzufügen</translation>
    </message>
    <message>
        <source>Suggestion List</source>
        <translation>Vorschlagsliste</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in this list is a good replacement you may type the correct word in the edit box above.&lt;/p&gt;
&lt;p&gt;To correct this word click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Ist das unbekannte Wort falsch geschrieben, sehen Sie nach, ob die richtige Schreibweise hier aufgeführt ist, und klicken Sie sie gegebenenfalls an. Passt keines der Wörter in dieser Liste, können Sie das richtige Wort in das Eingabefeld oben eingeben.&lt;/p&gt;
&lt;p&gt;Klicken Sie dann auf &lt;b&gt;Ersetzen&lt;/b&gt;, um nur dieses Vorkommen zu korrigieren, oder auf &lt;b&gt;Alle ersetzen&lt;/b&gt;, um alle Vorkommen zu korrigieren.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.&lt;/p&gt;
&lt;p&gt;You can then click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence of the word or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Ist das unbekannte Wort falsch geschrieben, geben Sie hier die richtige Schreibweise ein oder wählen Sie sie aus der Liste unten.&lt;/p&gt;
&lt;p&gt;Klicken Sie dann auf &lt;b&gt;Ersetzen&lt;/b&gt;, um nur dieses Vorkommen des Wortes zu korrigieren, oder auf &lt;b&gt;Alle ersetzen&lt;/b&gt;, um alle Vorkommen zu korrigieren.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Sprachauswahl</translation>
    </message>
    <message>
        <source>S&amp;uggest</source>
        <translation>&amp;Vorschlagen</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace this occurrence of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Klicken Sie hier, um dieses Vorkommen des unbekannten Textes durch den Text im Eingabefeld oben (links) zu ersetzen.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Klicken Sie hier, um alle Vorkommen des unbekannten Textes durch den Text im Eingabefeld oben (links) zu ersetzen.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>R&amp;eplace All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let this occurrence of the unknown word remain as is.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Klicken Sie hier, um dieses Vorkommen des unbekannten Wortes unverändert zu lassen.&lt;/p&gt;
&lt;p&gt;Das ist nützlich, wenn das Wort ein Name, eine Abkürzung, ein Fremdwort oder ein anderes unbekanntes Wort ist, das Sie verwenden, aber nicht ins Wörterbuch aufnehmen wollen.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let all occurrences of the unknown word remain as they are.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Klicken Sie hier, um alle Vorkommen des unbekannten Wortes unverändert zu lassen.&lt;/p&gt;
&lt;p&gt;Das ist nützlich, wenn das Wort ein Name, eine Abkürzung, ein Fremdwort oder ein anderes unbekanntes Wort ist, das Sie verwenden, aber nicht ins Wörterbuch aufnehmen wollen.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>A&amp;lle ignorieren</translation>
    </message>
    <message>
        <source>Autocorrect</source>
        <translation>Autokorrektur</translation>
    </message>
</context>
<context>
    <name>SpellcheckHighlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>Rechtschreibprüfung während der Eingabe eingeschaltet.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>Rechtschreibprüfung während der Eingabe ausgeschaltet.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Zu viele falsch geschriebene Wörter. Rechtschreibprüfung während der Eingabe ausgeschaltet.</translation>
    </message>
</context>
</TS>
