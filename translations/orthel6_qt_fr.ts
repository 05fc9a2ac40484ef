<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Orthel::ConfigDialog</name>
    <message>
        <source>Spell Checking Configuration</source>
        <comment>@title:window</comment>
        <translation>Configuration de la vérification orthographique</translation>
    </message>
</context>
<context>
    <name>Orthel::ConfigWidget</name>
    <message>
        <source>Spelling</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Personal Words</source>
        <translation>Mots personnels</translation>
    </message>
</context>
<context>
    <name>Orthel::Dialog</name>
    <message>
        <source>Check Spelling</source>
        <comment>@title:window</comment>
        <translation>Vérification orthographique</translation>
    </message>
    <message>
        <source>Spell check complete.</source>
        <translation>Vérification orthographique terminée.</translation>
    </message>
    <message>
        <source>Spell check stopped.</source>
        <translation>Vérification orthographique arrêtée.</translation>
    </message>
    <message>
        <source>Spell check canceled.</source>
        <translation>Vérification orthographique annulée.</translation>
    </message>
    <message>
        <source>Spell checking in progress…</source>
        <comment>@info:progress</comment>
        <translation>Vérification orthographique en cours…</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary (%1)</source>
        <comment>%1 = the name of the dictionary&apos;s language</comment>
        <translation>&lt;&lt; Ajouter au dictionnaire (%1)</translation>
    </message>
</context>
<context>
    <name>Orthel::Highlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>Vérification orthographique pendant la saisie activée.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>Vérification orthographique pendant la saisie désactivée.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Trop de mots mal orthographiés. Vérification orthographique pendant la saisie désactivée.</translation>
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
        <translation>suffixes en -ise</translation>
    </message>
    <message>
        <source>-ize suffixes</source>
        <comment>dictionary variant</comment>
        <translation>suffixes en -ize</translation>
    </message>
    <message>
        <source>-ise suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>suffixes en -ise, avec accents</translation>
    </message>
    <message>
        <source>-ise suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>suffixes en -ise, sans accents</translation>
    </message>
    <message>
        <source>-ize suffixes and with accents</source>
        <comment>dictionary variant</comment>
        <translation>suffixes en -ize, avec accents</translation>
    </message>
    <message>
        <source>-ize suffixes and without accents</source>
        <comment>dictionary variant</comment>
        <translation>suffixes en -ize, sans accents</translation>
    </message>
    <message>
        <source>large</source>
        <comment>dictionary variant</comment>
        <translation>grand</translation>
    </message>
    <message>
        <source>medium</source>
        <comment>dictionary variant</comment>
        <translation>moyen</translation>
    </message>
    <message>
        <source>small</source>
        <comment>dictionary variant</comment>
        <translation>petit</translation>
    </message>
    <message>
        <source>variant 0</source>
        <comment>dictionary variant</comment>
        <translation>variante 0</translation>
    </message>
    <message>
        <source>variant 1</source>
        <comment>dictionary variant</comment>
        <translation>variante 1</translation>
    </message>
    <message>
        <source>variant 2</source>
        <comment>dictionary variant</comment>
        <translation>variante 2</translation>
    </message>
    <message>
        <source>without accents</source>
        <comment>dictionary variant</comment>
        <translation>sans accents</translation>
    </message>
    <message>
        <source>with accents</source>
        <comment>dictionary variant</comment>
        <translation>avec accents</translation>
    </message>
    <message>
        <source>with ye, modern russian</source>
        <comment>dictionary variant</comment>
        <translation>avec е, russe moderne</translation>
    </message>
    <message>
        <source>with yeyo, modern and old russian</source>
        <comment>dictionary variant</comment>
        <translation>avec е et ё, russe moderne et ancien</translation>
    </message>
    <message>
        <source>with yo, old russian</source>
        <comment>dictionary variant</comment>
        <translation>avec ё, russe ancien</translation>
    </message>
    <message>
        <source>extended</source>
        <comment>dictionary variant</comment>
        <translation>étendu</translation>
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
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Personal Words</source>
        <translation>Mots personnels</translation>
    </message>
    <message>
        <source>Words you added to the dictionary; every application that checks spelling with Orthel accepts them.</source>
        <translation>Les mots que vous avez ajoutés au dictionnaire&#xa0;; toute application qui vérifie l’orthographe avec Orthel les accepte.</translation>
    </message>
    <message>
        <source>Filter words</source>
        <translation>Filtrer les mots</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Importer…</translation>
    </message>
    <message>
        <source>E&amp;xport...</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Excluded Words</source>
        <translation>Mots exclus</translation>
    </message>
    <message>
        <source>Words always marked as misspelled, even where the dictionary knows them.</source>
        <translation>Mots toujours signalés comme mal orthographiés, même si le dictionnaire les connaît.</translation>
    </message>
    <message>
        <source>A word never to accept</source>
        <translation>Un mot à ne jamais accepter</translation>
    </message>
    <message>
        <source>Exclu&amp;de</source>
        <translation>Excl&amp;ure</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Reti&amp;rer</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be stored as a word.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être enregistré comme mot.</translation>
    </message>
    <message>
        <source>Import Personal Words</source>
        <comment>@title:window</comment>
        <translation>Importer des mots personnels</translation>
    </message>
    <message>
        <source>Word lists (*.txt *.dic);;All files (*)</source>
        <translation>Listes de mots (*.txt *.dic);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Export Personal Words</source>
        <comment>@title:window</comment>
        <translation>Exporter les mots personnels</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>Impossible de lire %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) added.</source>
        <translation>
            <numerusform>%n mot ajouté.</numerusform>
            <numerusform>%n mots ajoutés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) already listed.</source>
        <translation>
            <numerusform>%n mot figurait déjà dans la liste.</numerusform>
            <numerusform>%n mots figuraient déjà dans la liste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Skipped, as no word: line(s) %1.</source>
        <translation>
            <numerusform>Ignorée, car ce n’est pas un mot&#xa0;: ligne %1.</numerusform>
            <numerusform>Ignorées, car ce ne sont pas des mots&#xa0;: lignes %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>Impossible d’écrire %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n word(s) written to %1.</source>
        <translation>
            <numerusform>%n mot écrit dans %1.</numerusform>
            <numerusform>%n mots écrits dans %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Orthel::SpellCheckDecorator</name>
    <message>
        <source>Looking for suggestions…</source>
        <translation>Recherche de suggestions…</translation>
    </message>
    <message>
        <source>No suggestions for %1</source>
        <translation>Aucune suggestion pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Add to Dictionary (%1)</source>
        <comment>%1 = the name of the dictionary&apos;s language</comment>
        <translation>Ajouter au dictionnaire (%1)</translation>
    </message>
    <message>
        <source>Spelling Language</source>
        <translation>Langue de vérification</translation>
    </message>
    <message>
        <source>Detect for Each Sentence</source>
        <translation>Détecter pour chaque phrase</translation>
    </message>
</context>
<context>
    <name>OrthelConfigUI</name>
    <message>
        <source>No backend like hunspell/aspell/myspell installed</source>
        <translation>Aucun correcteur tel que hunspell, aspell ou myspell n’est installé</translation>
    </message>
    <message>
        <source>Default language:</source>
        <translation>Langue par défaut&#xa0;:</translation>
    </message>
    <message>
        <source>Preferred Languages</source>
        <translation>Langues préférées</translation>
    </message>
    <message>
        <source>Choose your preferred languages</source>
        <translation>Choisissez vos langues préférées</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Enable autodetection of &amp;language</source>
        <translation>Activer la détection automatique de la &amp;langue</translation>
    </message>
    <message>
        <source>Enable &amp;background spellchecking</source>
        <translation>Activer la vérification orthographique en &amp;arrière-plan</translation>
    </message>
    <message>
        <source>&amp;Automatic spell checking enabled by default</source>
        <translation>&amp;Vérification orthographique automatique activée par défaut</translation>
    </message>
    <message>
        <source>Skip all &amp;uppercase words</source>
        <translation>Ignorer les mots en &amp;majuscules</translation>
    </message>
    <message>
        <source>S&amp;kip run-together words</source>
        <translation>Ignorer les mots a&amp;ccolés</translation>
    </message>
    <message>
        <source>Ignored Words</source>
        <translation>Mots ignorés</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Filter languages</source>
        <translation>Filtrer les langues</translation>
    </message>
    <message>
        <source>A word is marked as misspelled only when neither the default language nor any of the preferred languages accepts it.</source>
        <translation>Un mot n’est signalé comme mal orthographié que si ni la langue par défaut ni aucune des langues préférées ne l’accepte.</translation>
    </message>
    <message>
        <source>C&amp;heck against all of my languages</source>
        <translation>Vérifier avec &amp;toutes mes langues</translation>
    </message>
</context>
<context>
    <name>OrthelUi</name>
    <message>
        <source>&lt;qt&gt;&lt;p&gt;This word was considered to be an &quot;unknown word&quot; because it does not match any entry in the dictionary currently in use. It may also be a word in a foreign language.&lt;/p&gt;
&lt;p&gt;If the word is not misspelled, you may add it to the dictionary by clicking &lt;b&gt;Add to Dictionary&lt;/b&gt;. If you do not want to add the unknown word to the dictionary, but you want to leave it unchanged, click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;However, if the word is misspelled, you can try to find the correct replacement in the list below. If you cannot find a replacement there, you may type it in the text box below, and click &lt;b&gt;Replace&lt;/b&gt; or &lt;b&gt;Replace All&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;&lt;p&gt;Ce mot est considéré comme un «&#xa0;mot inconnu&#xa0;» car il ne correspond à aucune entrée du dictionnaire utilisé. Il peut aussi s’agir d’un mot d’une langue étrangère.&lt;/p&gt;
&lt;p&gt;Si le mot est bien orthographié, vous pouvez l’ajouter au dictionnaire en cliquant sur &lt;b&gt;Ajouter au dictionnaire&lt;/b&gt;. Si vous ne voulez pas l’ajouter au dictionnaire mais le laisser tel quel, cliquez sur &lt;b&gt;Ignorer&lt;/b&gt; ou &lt;b&gt;Ignorer tout&lt;/b&gt;.&lt;/p&gt;
&lt;p&gt;Si le mot est mal orthographié, vous pouvez chercher la bonne correction dans la liste ci-dessous. Si vous ne l’y trouvez pas, saisissez-la dans la zone de texte ci-dessous puis cliquez sur &lt;b&gt;Remplacer&lt;/b&gt; ou &lt;b&gt;Remplacer tout&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Unknown word:</source>
        <translation>Mot inconnu&#xa0;:</translation>
    </message>
    <message>
        <source>Unknown word</source>
        <translation>Mot inconnu</translation>
    </message>
    <message>
        <source>&lt;b&gt;misspelled&lt;/b&gt;</source>
        <translation>&lt;b&gt;mal orthographié&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Select the language of the document you are proofing here.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Choisissez ici la langue du document que vous vérifiez.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Text excerpt showing the unknown word in its context.</source>
        <translation>Extrait du texte montrant le mot inconnu dans son contexte.</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Here you can see a text excerpt showing the unknown word in its context. If this information is not sufficient to choose the best replacement for the unknown word, you can click on the document you are proofing, read a larger part of the text and then return here to continue proofing.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Vous voyez ici un extrait du texte qui montre le mot inconnu dans son contexte. Si cela ne suffit pas pour choisir le meilleur remplacement, vous pouvez cliquer dans le document que vous vérifiez, lire une plus grande partie du texte, puis revenir ici pour poursuivre la vérification.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>... the &lt;b&gt;misspelled&lt;/b&gt; word shown in context ...</source>
        <translation>… le mot &lt;b&gt;mal orthographié&lt;/b&gt; dans son contexte …</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;The unknown word was detected and considered unknown because it is not included in the dictionary.&lt;br&gt;
Click here if you consider the unknown word not to be misspelled, and you want to avoid wrongly detecting it again in the future. If you want to let it remain as is, but not add it to the dictionary, then click &lt;b&gt;Ignore&lt;/b&gt; or &lt;b&gt;Ignore All&lt;/b&gt; instead.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Le mot a été considéré comme inconnu parce qu’il ne figure pas dans le dictionnaire.&lt;br&gt;
Cliquez ici si vous estimez que le mot est bien orthographié et que vous ne voulez plus qu’il soit signalé à tort. Si vous voulez le laisser tel quel sans l’ajouter au dictionnaire, cliquez plutôt sur &lt;b&gt;Ignorer&lt;/b&gt; ou &lt;b&gt;Ignorer tout&lt;/b&gt;.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Add to Dictionary</source>
        <translation>&lt;&lt; Ajouter au dictionnaire</translation>
    </message>
    <message>
        <source>Suggestion List</source>
        <translation>Liste de suggestions</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should check if the correction for it is available and if it is, click on it. If none of the words in this list is a good replacement you may type the correct word in the edit box above.&lt;/p&gt;
&lt;p&gt;To correct this word click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Si le mot inconnu est mal orthographié, regardez si sa correction figure dans cette liste et, le cas échéant, cliquez dessus. Si aucun des mots de la liste ne convient, vous pouvez saisir le mot correct dans la zone de saisie ci-dessus.&lt;/p&gt;
&lt;p&gt;Pour corriger ce mot, cliquez sur &lt;b&gt;Remplacer&lt;/b&gt; pour ne corriger que cette occurrence, ou sur &lt;b&gt;Remplacer tout&lt;/b&gt; pour corriger toutes les occurrences.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;If the unknown word is misspelled, you should type the correction for your misspelled word here or select it from the list below.&lt;/p&gt;
&lt;p&gt;You can then click &lt;b&gt;Replace&lt;/b&gt; if you want to correct only this occurrence of the word or &lt;b&gt;Replace All&lt;/b&gt; if you want to correct all occurrences.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Si le mot inconnu est mal orthographié, saisissez ici sa correction ou choisissez-la dans la liste ci-dessous.&lt;/p&gt;
&lt;p&gt;Cliquez ensuite sur &lt;b&gt;Remplacer&lt;/b&gt; pour ne corriger que cette occurrence du mot, ou sur &lt;b&gt;Remplacer tout&lt;/b&gt; pour corriger toutes les occurrences.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Remplacer &amp;par&#xa0;:</translation>
    </message>
    <message>
        <source>Language Selection</source>
        <translation>Choix de la langue</translation>
    </message>
    <message>
        <source>S&amp;uggest</source>
        <translation>S&amp;uggérer</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace this occurrence of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Cliquez ici pour remplacer cette occurrence du texte inconnu par le texte de la zone de saisie ci-dessus (à gauche).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to replace all occurrences of the unknown text with the text in the edit box above (to the left).&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Cliquez ici pour remplacer toutes les occurrences du texte inconnu par le texte de la zone de saisie ci-dessus (à gauche).&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>R&amp;eplace All</source>
        <translation>Rempl&amp;acer tout</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let this occurrence of the unknown word remain as is.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Cliquez ici pour laisser cette occurrence du mot inconnu telle quelle.&lt;/p&gt;
&lt;p&gt;C’est utile lorsque le mot est un nom, un sigle, un mot étranger ou tout autre mot inconnu que vous voulez employer sans l’ajouter au dictionnaire.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&lt;qt&gt;
&lt;p&gt;Click here to let all occurrences of the unknown word remain as they are.&lt;/p&gt;
&lt;p&gt;This action is useful when the word is a name, an acronym, a foreign word or any other unknown word that you want to use but not add to the dictionary.&lt;/p&gt;
&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;
&lt;p&gt;Cliquez ici pour laisser toutes les occurrences du mot inconnu telles quelles.&lt;/p&gt;
&lt;p&gt;C’est utile lorsque le mot est un nom, un sigle, un mot étranger ou tout autre mot inconnu que vous voulez employer sans l’ajouter au dictionnaire.&lt;/p&gt;
&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>I&amp;gnore All</source>
        <translation>I&amp;gnorer tout</translation>
    </message>
    <message>
        <source>Autocorrect</source>
        <translation>Correction automatique</translation>
    </message>
</context>
<context>
    <name>SpellcheckHighlighter</name>
    <message>
        <source>As-you-type spell checking enabled.</source>
        <translation>Vérification orthographique pendant la saisie activée.</translation>
    </message>
    <message>
        <source>As-you-type spell checking disabled.</source>
        <translation>Vérification orthographique pendant la saisie désactivée.</translation>
    </message>
    <message>
        <source>Too many misspelled words. As-you-type spell checking disabled.</source>
        <translation>Trop de mots mal orthographiés. Vérification orthographique pendant la saisie désactivée.</translation>
    </message>
</context>
</TS>
