<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AutomaticSubmission</name>
    <message>
        <source>If you prefer to keep certain information private, Enter &apos;---&apos; in the respective field.</source>
        <comment>IDS_Private</comment>
        <translation>Si vous préférez garder certaines informations confidentielles, saisissez &apos;---&apos; dans le champ concerné.</translation>
    </message>
    <message>
        <source>Current URL could not be accessed during last test. Continue submission?</source>
        <comment>IDS_URLFehler</comment>
        <translation>L&apos;URL actuelle n&apos;a pas pu être atteinte lors du dernier test. Poursuivre l&apos;inscription ?</translation>
    </message>
    <message>
        <source>You have activated %1 threads! Activate 1 to 24 threads. Go to &apos;Tools/Program options&apos;.)</source>
        <comment>IDS_Threads</comment>
        <translation>Vous avez activé %1 threads ! Activez de 1 à 24 threads. Allez dans &apos;Outils/Options du programme&apos;.)</translation>
    </message>
    <message>
        <source>Entered URL is invalid. Enter URL in format &apos;%1&apos;.</source>
        <comment>IDS_URLUngueltig</comment>
        <translation>L&apos;URL saisie n&apos;est pas valide. Saisissez l&apos;URL au format &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Select at least one search service before submission!</source>
        <comment>IDS_KeineZeilen</comment>
        <translation>Sélectionnez au moins un service de recherche avant l&apos;inscription !</translation>
    </message>
    <message>
        <source>Fill in every field of the assistant before the submission can start.</source>
        <comment>IDS_AssistentUnvollstaendig</comment>
        <translation>Remplissez tous les champs de l&apos;assistant avant de pouvoir lancer l&apos;inscription.</translation>
    </message>
    <message>
        <source>Complete all form fields in the details form before submission! Complete forms now.</source>
        <comment>IDS_Unvollstaendig</comment>
        <translation>Remplissez tous les champs du formulaire des données avant l&apos;inscription ! Compléter les formulaires maintenant.</translation>
    </message>
    <message>
        <source>No search service for automatic submission selected!</source>
        <comment>IDS_KeineAutomatischen</comment>
        <translation>Aucun service de recherche sélectionné pour l&apos;inscription automatique !</translation>
    </message>
    <message>
        <source>You have selected %1 search service(s) for submission.</source>
        <comment>IDS_Anzahl</comment>
        <translation>Vous avez sélectionné %1 service(s) de recherche pour l&apos;inscription.</translation>
    </message>
    <message>
        <source>Make sure you are connected to the Internet! If you are not connected, connect now and then click &apos;OK&apos;.</source>
        <comment>IDS_Verbindung</comment>
        <translation>Assurez-vous d&apos;être connecté à Internet ! Si vous n&apos;êtes pas connecté, connectez-vous maintenant, puis cliquez sur &apos;OK&apos;.</translation>
    </message>
    <message>
        <source>These search services cannot be sent and are left out:</source>
        <comment>IDS_NichtSendbar</comment>
        <translation>Ces services de recherche ne peuvent pas être envoyés et sont laissés de côté :</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>[Untitled]</source>
        <comment>IDS_GlobUnbenannteDateiName</comment>
        <translation>[Sans titre]</translation>
    </message>
    <message>
        <source>Internal error: %1  - Please contact our support team at %2!</source>
        <comment>IDS_InternerFehler</comment>
        <translation>Erreur interne : %1  - Veuillez contacter notre équipe d&apos;assistance à l&apos;adresse %2 !</translation>
    </message>
</context>
<context>
    <name>FetchURL</name>
    <message>
        <source>The retrieval was cancelled</source>
        <translation>La récupération a été annulée</translation>
    </message>
    <message>
        <source>The server did not answer in time</source>
        <translation>Le serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>The address is not a valid web address</source>
        <translation>L&apos;adresse n&apos;est pas une adresse web valide</translation>
    </message>
    <message>
        <source>The server&apos;s name could not be found</source>
        <translation>Le nom du serveur est introuvable</translation>
    </message>
    <message>
        <source>The proxy server&apos;s name could not be found</source>
        <translation>Le nom du serveur proxy est introuvable</translation>
    </message>
    <message>
        <source>The server could not be reached</source>
        <translation>Le serveur est injoignable</translation>
    </message>
    <message>
        <source>A secure connection to the server could not be established</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec le serveur</translation>
    </message>
    <message>
        <source>The server redirected the request too often</source>
        <translation>Le serveur a redirigé la requête trop souvent</translation>
    </message>
    <message>
        <source>The connection to the server broke off</source>
        <translation>La connexion au serveur a été interrompue</translation>
    </message>
    <message>
        <source>The page could not be retrieved</source>
        <translation>La page n&apos;a pas pu être récupérée</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <translation>Détails : %1</translation>
    </message>
    <message>
        <source>The page is larger than %1 MB</source>
        <translation>La page dépasse %1 Mo</translation>
    </message>
    <message>
        <source>The page did not end within %1 seconds</source>
        <translation>La page ne s&apos;est pas terminée en %1 secondes</translation>
    </message>
</context>
<context>
    <name>FilterExpression</name>
    <message>
        <source>The text that begins at position %1 of the filter has no closing quote.</source>
        <translation>Le texte qui commence à la position %1 du filtre n&apos;a pas de guillemet fermant.</translation>
    </message>
    <message>
        <source>The character &quot;%1&quot; at position %2 of the filter is not allowed.</source>
        <translation>Le caractère « %1 » à la position %2 du filtre n&apos;est pas autorisé.</translation>
    </message>
    <message>
        <source>&quot;and&quot;, &quot;or&quot; or the end</source>
        <translation>« and », « or » ou la fin</translation>
    </message>
    <message>
        <source>the end of the filter</source>
        <translation>la fin du filtre</translation>
    </message>
    <message>
        <source>Syntax error in the filter at position %1: %2 expected, %3 found.</source>
        <translation>Erreur de syntaxe dans le filtre à la position %1 : %2 attendu, %3 trouvé.</translation>
    </message>
    <message>
        <source>The filter nests brackets too deeply.</source>
        <translation>Le filtre imbrique trop de parenthèses.</translation>
    </message>
    <message>
        <source>&quot;)&quot;</source>
        <translation>« ) »</translation>
    </message>
    <message>
        <source>a field name or &quot;(&quot;</source>
        <translation>un nom de champ ou « ( »</translation>
    </message>
    <message>
        <source>The filter names the field &quot;%1&quot;, which the service table does not have.</source>
        <translation>Le filtre nomme le champ « %1 », qui n&apos;existe pas dans la table des services.</translation>
    </message>
    <message>
        <source>a comparison operator (=, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=)</source>
        <translation>un opérateur de comparaison (=, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=)</translation>
    </message>
    <message>
        <source>a value</source>
        <translation>une valeur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; in the filter is not a date (expected like %2).</source>
        <translation>« %1 » dans le filtre n&apos;est pas une date (attendu comme %2).</translation>
    </message>
    <message>
        <source>The field &quot;%1&quot; can only be compared with null by = or &lt;&gt;.</source>
        <translation>Le champ « %1 » ne peut être comparé à null qu&apos;avec = ou &lt;&gt;.</translation>
    </message>
    <message>
        <source>The value %1 cannot be compared with the field &quot;%2&quot; that way.</source>
        <translation>La valeur %1 ne peut pas être comparée ainsi au champ « %2 ».</translation>
    </message>
    <message>
        <source>The filter is too long.</source>
        <translation>Le filtre est trop long.</translation>
    </message>
</context>
<context>
    <name>FolderInUse</name>
    <message>
        <source>The program folder %1 is in use by a running submission (sendora-cli submit).</source>
        <comment>IDS_OrdnerBelegt</comment>
        <translation>Le dossier du programme %1 est utilisé par une soumission en cours (sendora-cli submit).</translation>
    </message>
    <message>
        <source>Would you like to wait until it has ended? Sendora then starts by itself. No quits Sendora.</source>
        <comment>IDS_Warten</comment>
        <translation>Voulez-vous attendre qu’elle soit terminée ? Sendora démarre alors tout seul. Non quitte Sendora.</translation>
    </message>
    <message>
        <source>Waiting for the submission on %1 to end ...</source>
        <comment>IDS_WartenAufCli</comment>
        <translation>Attente de la fin de la soumission dans %1 ...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>IDS_Beenden</comment>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>FormRecognition</name>
    <message>
        <source>The page&apos;s description is no JSON object: %1</source>
        <translation>La description de la page n’est pas un objet JSON : %1</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots clés</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Web type</source>
        <translation>Type de site</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Société</translation>
    </message>
    <message>
        <source>General email</source>
        <translation>E-mail général</translation>
    </message>
    <message>
        <source>Webmaster&apos;s email</source>
        <translation>E-mail du webmaster</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Zip/postal code</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>City/town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Description courte</translation>
    </message>
    <message>
        <source>Detail %1</source>
        <translation>Donnée %1</translation>
    </message>
    <message>
        <source>submission form</source>
        <translation>formulaire d’inscription</translation>
    </message>
    <message>
        <source>search</source>
        <translation>recherche</translation>
    </message>
    <message>
        <source>login</source>
        <translation>connexion</translation>
    </message>
    <message>
        <source>newsletter</source>
        <translation>lettre d’information</translation>
    </message>
    <message>
        <source>other form</source>
        <translation>autre formulaire</translation>
    </message>
    <message>
        <source>recognised by %1</source>
        <translation>reconnu par %1</translation>
    </message>
    <message>
        <source>not filled: hidden, disabled, read-only or a button</source>
        <translation>non rempli : caché, désactivé, en lecture seule ou un bouton</translation>
    </message>
    <message>
        <source>never filled: a password</source>
        <translation>jamais rempli : un mot de passe</translation>
    </message>
    <message>
        <source>never filled: a check against robots (%1)</source>
        <translation>jamais rempli : un contrôle anti-robots (%1)</translation>
    </message>
    <message>
        <source>never filled: a file</source>
        <translation>jamais rempli : un fichier</translation>
    </message>
    <message>
        <source>never filled: the address of a link back (%1)</source>
        <translation>jamais rempli : l’adresse d’un lien retour (%1)</translation>
    </message>
    <message>
        <source>never filled: the user&apos;s own consent (%1)</source>
        <translation>jamais rempli : le consentement de l’utilisateur lui-même (%1)</translation>
    </message>
    <message>
        <source>never filled: a search box</source>
        <translation>jamais rempli : un champ de recherche</translation>
    </message>
    <message>
        <source>never filled: a login (%1)</source>
        <translation>jamais rempli : une connexion (%1)</translation>
    </message>
    <message>
        <source>not filled: nothing points at a detail</source>
        <translation>non rempli : rien n’indique une donnée</translation>
    </message>
    <message>
        <source>not filled: %1 does not fit this kind of field</source>
        <translation>non rempli : %1 ne convient pas à ce genre de champ</translation>
    </message>
    <message>
        <source>not filled: another field of the form is the %1 already</source>
        <translation>non rempli : un autre champ du formulaire est déjà celui de %1</translation>
    </message>
    <message>
        <source>not filled: %1 (%2) or %3?</source>
        <translation>non rempli : %1 (%2) ou %3 ?</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>Sendora help</source>
        <translation>Aide de Sendora</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Type a keyword</source>
        <translation>Saisissez un mot-clé</translation>
    </message>
    <message>
        <source>The help page &quot;%1&quot; does not exist. Please choose a topic from the contents.</source>
        <translation>La page d&apos;aide « %1 » n&apos;existe pas. Veuillez choisir un sujet dans le sommaire.</translation>
    </message>
</context>
<context>
    <name>HintTable</name>
    <message>
        <source>Submission with assistant</source>
        <translation>Inscription avec l&apos;assistant</translation>
    </message>
    <message>
        <source>The assistant submits your website only to spider search engines. Certain search engines require more details for a successful registration. Go to the main program window to submit your website also to these search engines.</source>
        <translation>L&apos;assistant n&apos;inscrit votre site que dans les moteurs de recherche à robot. Certains moteurs exigent davantage d&apos;informations pour une inscription réussie. Passez à la fenêtre principale du programme pour inscrire votre site également dans ces moteurs.</translation>
    </message>
    <message>
        <source>Selection of search engines</source>
        <translation>Sélection des moteurs de recherche</translation>
    </message>
    <message>
        <source>To enable the selection that you have made by checking the boxes, check the &apos;SELECTION&apos; box. Otherwise, the selection will not be applied.</source>
        <translation>Pour activer la sélection que vous avez faite en cochant les cases, cochez la case &apos;SÉLECTION&apos;. Sinon, la sélection ne sera pas appliquée.</translation>
    </message>
    <message>
        <source>&apos;Search&apos; field</source>
        <translation>Champ &apos;Rechercher&apos;</translation>
    </message>
    <message>
        <source>To enable the &apos;Search&apos; field, sort search engines by &apos;Name&apos;. This field is disabled with all other sort orders.</source>
        <translation>Pour activer le champ &apos;Rechercher&apos;, triez les moteurs de recherche par &apos;Nom&apos;. Ce champ est désactivé pour tous les autres ordres de tri.</translation>
    </message>
    <message>
        <source>Key for status codes</source>
        <translation>Légende des codes d&apos;état</translation>
    </message>
    <message>
        <source>For the interpretation of the status code, please note that only status codes between 400 and 599 indicate an unsuccessful registration.</source>
        <translation>Pour interpréter le code d&apos;état, notez que seuls les codes compris entre 400 et 599 signalent une inscription infructueuse.</translation>
    </message>
    <message>
        <source>Entry of keywords</source>
        <translation>Saisie des mots-clés</translation>
    </message>
    <message>
        <source>The keywords entered here are only submitted to directories. Therefore, max. 15 entries are possible, which is more than sufficient for directories. For spider engines, the keywords must be included by means of meta tags!</source>
        <translation>Les mots-clés saisis ici ne sont transmis qu&apos;aux annuaires. C&apos;est pourquoi 15 entrées au plus sont possibles, ce qui suffit largement pour les annuaires. Pour les moteurs à robot, les mots-clés doivent être intégrés au moyen de balises meta !</translation>
    </message>
    <message>
        <source>&apos;Selection&apos; check box</source>
        <translation>Case à cocher &apos;Sélection&apos;</translation>
    </message>
    <message>
        <source>Check this box to display only the search engines that you have &apos;ticked off&apos;. If you have not &apos;ticked off&apos; any search engines and check this box, the display is empty.</source>
        <translation>Cochez cette case pour n&apos;afficher que les moteurs de recherche que vous avez &apos;cochés&apos;. Si vous n&apos;avez &apos;coché&apos; aucun moteur et que vous cochez cette case, l&apos;affichage est vide.</translation>
    </message>
    <message>
        <source>&apos;Filter&apos; check box</source>
        <translation>Case à cocher &apos;Filtre&apos;</translation>
    </message>
    <message>
        <source>If you check this box, only search engines that match the selected filter criteria are displayed. Define the filter by clicking the &apos;Apply filter&apos; button. If no search engine matches the filter criteria the display is empty.</source>
        <translation>Si vous cochez cette case, seuls les moteurs de recherche correspondant aux critères de filtre choisis sont affichés. Définissez le filtre avec le bouton &apos;Appliquer le filtre&apos;. Si aucun moteur ne correspond aux critères, l&apos;affichage est vide.</translation>
    </message>
    <message>
        <source>Update manager and ZipMagic</source>
        <translation>Gestionnaire de mises à jour et ZipMagic</translation>
    </message>
    <message>
        <source>Please note that certain compression programs such as ZipMagic interfere with the decompression utility of Sendora! and thus prevent access to the update zip file. If you encounter any problems, disable these compression utilities.</source>
        <translation>Notez que certains programmes de compression comme ZipMagic perturbent la décompression de Sendora! et empêchent ainsi l&apos;accès au fichier zip de la mise à jour. En cas de problème, désactivez ces utilitaires.</translation>
    </message>
    <message>
        <source>Entry of e-mail address</source>
        <translation>Saisie de l&apos;adresse e-mail</translation>
    </message>
    <message>
        <source>The entry of your &apos;real&apos; e-mail address may result in junk mail to your mailbox. We recommend that you set up an anonymous e-mail account with a free provider, for example at www.gmx.com, mail.google.com, outlook.com or mail.yahoo.com.</source>
        <translation>Indiquer votre &apos;vraie&apos; adresse e-mail peut vous valoir des courriers indésirables. Nous vous conseillons d&apos;ouvrir un compte e-mail anonyme chez un fournisseur gratuit, par exemple www.gmx.com, mail.google.com, outlook.com ou mail.yahoo.com.</translation>
    </message>
    <message>
        <source>Pop-up menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Click the right mouse button to call up the pop-up menu with additional options.</source>
        <translation>Cliquez avec le bouton droit de la souris pour ouvrir le menu contextuel et ses options supplémentaires.</translation>
    </message>
    <message>
        <source>Load RTF reports</source>
        <translation>Charger les rapports RTF</translation>
    </message>
    <message>
        <source>A status report is generated after each submission. Status reports are saved in the \REPORTS subfolder. The reports are in RTF format and can be edited with a word processing program such as Winword.</source>
        <translation>Un rapport d&apos;état est créé après chaque inscription. Les rapports d&apos;état sont enregistrés dans le sous-dossier \REPORTS. Ils sont au format RTF et peuvent être modifiés avec un traitement de texte comme Winword.</translation>
    </message>
    <message>
        <source>Increase number of threads</source>
        <translation>Augmenter le nombre de threads</translation>
    </message>
    <message>
        <source>To increase the number of threads, select TOOLS/PROGRAM OPTIONS. Threads are &apos;channels&apos; through which submission data is transferred simultaneously. Generally, the default setting of 5 threads is sufficient.</source>
        <translation>Pour augmenter le nombre de threads, choisissez OUTILS/OPTIONS DU PROGRAMME. Les threads sont des &apos;canaux&apos; par lesquels les données d&apos;inscription sont transmises simultanément. En général, le réglage par défaut de 5 threads suffit.</translation>
    </message>
    <message>
        <source>Entry of password</source>
        <translation>Saisie du mot de passe</translation>
    </message>
    <message>
        <source>Never enter an existing or used password here, but create a new one. This password is used by certain search engines for the setting up of a new account for the registration of your website.</source>
        <translation>Ne saisissez jamais ici un mot de passe existant ou déjà utilisé, créez-en un nouveau. Certains moteurs de recherche utilisent ce mot de passe pour ouvrir un nouveau compte lors de l&apos;inscription de votre site.</translation>
    </message>
    <message>
        <source>Entry of URL</source>
        <translation>Saisie de l&apos;URL</translation>
    </message>
    <message>
        <source>Enter the main address of your website here, not the address of an individual page such as http://www.example.com/products/page1.html. Use meta tags to ensure that all pages of your website are properly indexed. The &apos;Index&apos; (robots) tag is especially useful for this purpose!</source>
        <translation>Saisissez ici l&apos;adresse principale de votre site et non celle d&apos;une page isolée comme http://www.example.com/products/page1.html. Utilisez les balises meta pour que toutes les pages de votre site soient bien indexées. La balise &apos;Index&apos; (robots) est particulièrement utile à cet effet !</translation>
    </message>
    <message>
        <source>Selection of a category</source>
        <translation>Choix d&apos;une catégorie</translation>
    </message>
    <message>
        <source>Select the category that best matches the content of your website. If your website is highly specialized and none of the available categories is suitable, we recommend manual submission to directories.</source>
        <translation>Choisissez la catégorie qui correspond le mieux au contenu de votre site. Si votre site est très spécialisé et qu&apos;aucune catégorie ne convient, nous vous conseillons l&apos;inscription manuelle dans les annuaires.</translation>
    </message>
</context>
<context>
    <name>IndexNow</name>
    <message>
        <source>OK: the URL was received (this does not mean it is indexed yet).</source>
        <translation>OK : l’URL a été reçue (cela ne veut pas encore dire qu’elle est indexée).</translation>
    </message>
    <message>
        <source>Accepted: the URL was received; the key check is still pending. Normal for a new key.</source>
        <translation>Accepté : l’URL a été reçue ; la vérification de la clé est en attente. Normal pour une nouvelle clé.</translation>
    </message>
    <message>
        <source>Bad request: the engine could not read the request. Do not send it again unchanged.</source>
        <translation>Requête invalide : le moteur n’a pas pu lire la requête. Ne la renvoyez pas sans la modifier.</translation>
    </message>
    <message>
        <source>Forbidden: the key file was not found or does not hold the key. Check it with Tools &gt; IndexNow &gt; Verify.</source>
        <translation>Interdit : le fichier de clé est introuvable ou ne contient pas la clé. Vérifiez-le avec Outils &gt; IndexNow &gt; Vérifier.</translation>
    </message>
    <message>
        <source>Method not allowed: the engine takes only GET and POST.</source>
        <translation>Méthode non autorisée : le moteur n’accepte que GET et POST.</translation>
    </message>
    <message>
        <source>Unprocessable: the URL is not on the key&apos;s host (www and the bare domain are different hosts), or the key is not valid.</source>
        <translation>Non traitable : l’URL n’est pas sur l’hôte de la clé (www et le domaine nu sont des hôtes différents), ou la clé n’est pas valide.</translation>
    </message>
    <message>
        <source>Too many requests: the engine limits how often you submit. Try again later, and do not resend unchanged URLs.</source>
        <translation>Trop de requêtes : le moteur limite la fréquence des soumissions. Réessayez plus tard et ne renvoyez pas des URL inchangées.</translation>
    </message>
    <message>
        <source>Server error %1 at the engine: try again later.</source>
        <translation>Erreur serveur %1 chez le moteur : réessayez plus tard.</translation>
    </message>
    <message>
        <source>Not sent: the host %1 has no IndexNow key. Create one with Tools &gt; IndexNow (or: sendora-cli indexnow key %1 --generate) and publish the key file on the site.</source>
        <translation>Non envoyé : l’hôte %1 n’a pas de clé IndexNow. Créez-en une avec Outils &gt; IndexNow (ou : sendora-cli indexnow key %1 --generate) et publiez le fichier de clé sur le site.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>The key file is on the host %1, but the key is for %2: engines only look on the site&apos;s own host.</source>
        <translation>Le fichier de clé est sur l’hôte %1, mais la clé est pour %2 : les moteurs ne cherchent que sur l’hôte du site.</translation>
    </message>
    <message>
        <source>%1 could not be fetched: %2</source>
        <translation>%1 n’a pas pu être récupéré : %2</translation>
    </message>
    <message>
        <source>The server redirects the key file (status %1) to %2. Engines do not follow redirects: serve the file directly.</source>
        <translation>Le serveur redirige le fichier de clé (statut %1) vers %2. Les moteurs ne suivent pas les redirections : servez le fichier directement.</translation>
    </message>
    <message>
        <source>another address</source>
        <translation>une autre adresse</translation>
    </message>
    <message>
        <source>The redirect leads to another host, %1.</source>
        <translation>La redirection mène à un autre hôte, %1.</translation>
    </message>
    <message>
        <source>The server answers %1 %2 instead of 200 OK: the key file is not published at %3.</source>
        <translation>Le serveur répond %1 %2 au lieu de 200 OK : le fichier de clé n’est pas publié à %3.</translation>
    </message>
    <message>
        <source>The file starts with a byte order mark (BOM). Save it as UTF-8 without BOM.</source>
        <translation>Le fichier commence par une marque d’ordre des octets (BOM). Enregistrez-le en UTF-8 sans BOM.</translation>
    </message>
    <message>
        <source>The file is empty; it must hold the key.</source>
        <translation>Le fichier est vide ; il doit contenir la clé.</translation>
    </message>
    <message>
        <source>The server sends an HTML page, not the key alone. Publish a plain text file holding only the key.</source>
        <translation>Le serveur envoie une page HTML, pas la clé seule. Publiez un fichier texte brut contenant uniquement la clé.</translation>
    </message>
    <message>
        <source>The file holds blanks or empty lines around the key. It must hold the key alone.</source>
        <translation>Le fichier contient des espaces ou des lignes vides autour de la clé. Il doit contenir la clé seule.</translation>
    </message>
    <message>
        <source>The file holds more than the key. It must hold the key alone.</source>
        <translation>Le fichier contient plus que la clé. Il doit contenir la clé seule.</translation>
    </message>
    <message>
        <source>The file does not hold the key %1.</source>
        <translation>Le fichier ne contient pas la clé %1.</translation>
    </message>
    <message>
        <source>Warning: the server calls the file &quot;%1&quot; instead of text/plain. Some engines refuse that.</source>
        <translation>Avertissement : le serveur présente le fichier comme « %1 » au lieu de text/plain. Certains moteurs le refusent.</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(aucun type)</translation>
    </message>
    <message>
        <source>Warning: the file ends with a line break after the key. Most engines accept that, but the file should hold the key alone.</source>
        <translation>Avertissement : le fichier se termine par un saut de ligne après la clé. La plupart des moteurs l’acceptent, mais le fichier ne devrait contenir que la clé.</translation>
    </message>
    <message>
        <source>The key file lies in the folder %1: it validates only addresses below that folder, and %2 is not one of them. Publish the key file at the root of the site, or in a folder above the addresses you submit.</source>
        <translation>Le fichier de clé se trouve dans le dossier %1 : il ne valide que les adresses sous ce dossier, et %2 n’en fait pas partie. Publiez le fichier de clé à la racine du site, ou dans un dossier au-dessus des adresses que vous soumettez.</translation>
    </message>
</context>
<context>
    <name>IndexNowKeys</name>
    <message>
        <source>No key was given.</source>
        <translation>Aucune clé n’a été indiquée.</translation>
    </message>
    <message>
        <source>The key is too short: it needs at least %1 characters.</source>
        <translation>La clé est trop courte : il lui faut au moins %1 caractères.</translation>
    </message>
    <message>
        <source>The key is too long: it may have at most %1 characters.</source>
        <translation>La clé est trop longue : elle peut avoir au plus %1 caractères.</translation>
    </message>
    <message>
        <source>The key holds &quot;%1&quot;; only the letters A-Z and a-z, the digits 0-9 and &quot;-&quot; are allowed.</source>
        <translation>La clé contient « %1 » ; seuls les lettres A-Z et a-z, les chiffres 0-9 et « - » sont autorisés.</translation>
    </message>
    <message>
        <source>The key location must be a full http or https address, such as https://%1/keys/key.txt.</source>
        <translation>L’emplacement de la clé doit être une adresse http ou https complète, par exemple https://%1/keys/key.txt.</translation>
    </message>
    <message>
        <source>The key location must be on the host %1 itself, not on %2.</source>
        <translation>L’emplacement de la clé doit être sur l’hôte %1 lui-même, pas sur %2.</translation>
    </message>
    <message>
        <source>The key location must name a text file ending in &quot;.txt&quot;.</source>
        <translation>L’emplacement de la clé doit désigner un fichier texte se terminant par « .txt ».</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>The file %1 is read-only.</source>
        <translation>Le fichier %1 est en lecture seule.</translation>
    </message>
    <message>
        <source>%1 is a folder, not a file.</source>
        <translation>%1 est un dossier, pas un fichier.</translation>
    </message>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 is not a text file.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier texte.</translation>
    </message>
    <message>
        <source>The file %1 cannot be replaced: no copy could be kept as %2.</source>
        <translation>Impossible de remplacer le fichier %1 : aucune copie n&apos;a pu être conservée sous %2.</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
</context>
<context>
    <name>ManualSubmissionCommand</name>
    <message>
        <source>You entered no or incomplete website details (website details are entered in the &apos;Details&apos; tab).</source>
        <comment>IDS_Unvollstaendig1</comment>
        <translation>Vous n&apos;avez saisi aucune information sur votre site web, ou des informations incomplètes (elles se saisissent dans l&apos;onglet &apos;Informations&apos;).</translation>
    </message>
    <message>
        <source>Submission assistant makes manual submission considerably easier, as you can, for example, copy and import website details using the respective buttons.</source>
        <comment>IDS_Unvollstaendig2</comment>
        <translation>L&apos;assistant de soumission facilite considérablement la soumission manuelle, car vous pouvez par exemple copier et importer les informations du site à l&apos;aide des boutons correspondants.</translation>
    </message>
    <message>
        <source>Would you still like to open Submission assistant?</source>
        <comment>IDS_Unvollstaendig3</comment>
        <translation>Voulez-vous tout de même ouvrir l&apos;assistant de soumission ?</translation>
    </message>
    <message>
        <source>The built-in browser could not be started:</source>
        <comment>IDS_KeinBrowser</comment>
        <translation>Impossible de démarrer le navigateur intégré :</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>OK</source>
        <comment>IDS_BtnOK</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_BtnCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>IDS_BtnYes</comment>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>IDS_BtnNo</comment>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>MetaTagInsertion</name>
    <message>
        <source>Source and target file must not be identical!</source>
        <translation>Les fichiers source et cible ne doivent pas être identiques !</translation>
    </message>
    <message>
        <source>Insert meta tags from file %1 into %2?</source>
        <translation>Insérer les balises méta du fichier %1 dans %2 ?</translation>
    </message>
    <message>
        <source>File %1 does not seem to be a valid mtg-file. Only mtg-files may be used!</source>
        <translation>Le fichier %1 ne semble pas être un fichier mtg valide. Seuls les fichiers mtg peuvent être utilisés !</translation>
    </message>
    <message>
        <source>File %1 contains no valid HEAD section. Meta tags must be pasted into HEAD section. Check HTML syntax of the file!</source>
        <translation>Le fichier %1 ne contient pas de section HEAD valide. Les balises méta doivent être insérées dans la section HEAD. Vérifiez la syntaxe HTML du fichier !</translation>
    </message>
    <message>
        <source>Target file %1 already contains meta tags. Paste meta tags from %2 anyway? (Existing meta tags will not be overwritten.)</source>
        <translation>Le fichier cible %1 contient déjà des balises méta. Insérer quand même les balises méta de %2 ? (Les balises méta existantes ne seront pas écrasées.)</translation>
    </message>
    <message>
        <source>The file could not be read.</source>
        <translation>Le fichier n&apos;a pas pu être lu.</translation>
    </message>
</context>
<context>
    <name>ModulePlaceholder</name>
    <message>
        <source>Website details</source>
        <comment>IDS_PH_Kenndaten</comment>
        <translation>Informations sur le site</translation>
    </message>
    <message>
        <source>Meta Tag Generator</source>
        <comment>IDS_PH_MetaTags</comment>
        <translation>Générateur de balises meta</translation>
    </message>
    <message>
        <source>Search services</source>
        <comment>IDS_PH_Suchdienste</comment>
        <translation>Services de recherche</translation>
    </message>
    <message>
        <source>Status report</source>
        <comment>IDS_PH_Status</comment>
        <translation>Rapport d&apos;état</translation>
    </message>
    <message>
        <source>The editor for the details of your website, its contact person, webmaster and company will appear here.</source>
        <comment>IDS_PH_KenndatenText</comment>
        <translation>L&apos;éditeur des informations sur votre site, sa personne de contact, son webmestre et son entreprise apparaîtra ici.</translation>
    </message>
    <message>
        <source>Here you will generate meta tags from your details, import them from web pages and insert them into your HTML files.</source>
        <comment>IDS_PH_MetaTagsText</comment>
        <translation>Vous générerez ici les balises meta à partir de vos informations, les importerez depuis des pages web et les insérerez dans vos fichiers HTML.</translation>
    </message>
    <message>
        <source>The search services of the database will be listed here, ready to be ticked and submitted to.</source>
        <comment>IDS_PH_SuchdiensteText</comment>
        <translation>Les services de recherche de la base seront listés ici, prêts à être cochés pour une inscription.</translation>
    </message>
    <message>
        <source>Every submission of this project will be listed here with its date, code and message.</source>
        <comment>IDS_PH_StatusText</comment>
        <translation>Chaque inscription de ce projet sera listée ici avec sa date, son code et son message.</translation>
    </message>
</context>
<context>
    <name>OpenWebAddress</name>
    <message>
        <source>No web browser could be started to show the file %1. Open it with a web browser of your choice.</source>
        <comment>IDS_KeinBrowser</comment>
        <translation>Aucun navigateur web n’a pu être lancé pour afficher le fichier %1. Ouvrez-le avec le navigateur web de votre choix.</translation>
    </message>
</context>
<context>
    <name>PageDocument</name>
    <message>
        <source>%1 names more than %2 addresses, the most one sitemap may hold. Split it into several sitemaps and list them in a sitemap index.</source>
        <translation>%1 cite plus de %2 adresses, le maximum qu’un sitemap peut contenir. Divisez-le en plusieurs sitemaps et listez-les dans un index de sitemaps.</translation>
    </message>
    <message>
        <source>%1 is an HTML page, not a sitemap or feed.</source>
        <translation>%1 est une page HTML, pas un sitemap ni un flux.</translation>
    </message>
    <message>
        <source>%1 declares entities in its document type. Sitemaps and feeds need none, and they are not read.</source>
        <translation>%1 déclare des entités dans son type de document. Les sitemaps et les flux n’en ont pas besoin, et elles ne sont pas lues.</translation>
    </message>
    <message>
        <source>%1 uses an entity that is not part of XML; it is not read.</source>
        <translation>%1 utilise une entité qui ne fait pas partie de XML ; il n’est pas lu.</translation>
    </message>
    <message>
        <source>%1 is neither a sitemap nor an RSS or Atom feed (its root element is &lt;%2&gt;).</source>
        <translation>%1 n’est ni un sitemap ni un flux RSS ou Atom (son élément racine est &lt;%2&gt;).</translation>
    </message>
    <message>
        <source>%1 is not well-formed XML (line %2, column %3: %4).</source>
        <translation>%1 n’est pas du XML bien formé (ligne %2, colonne %3 : %4).</translation>
    </message>
    <message>
        <source>%1 holds no XML element.</source>
        <translation>%1 ne contient aucun élément XML.</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 characters: this is no list of addresses.</source>
        <translation>La ligne %1 de %2 dépasse %3 caractères : ce n’est pas une liste d’adresses.</translation>
    </message>
    <message>
        <source>The compressed data cannot be unpacked.</source>
        <translation>Les données compressées ne peuvent pas être décompressées.</translation>
    </message>
    <message>
        <source>The compressed data unpacks to more than %1 MB, the most a sitemap may have.</source>
        <translation>Les données compressées font plus de %1 Mo une fois décompressées, le maximum pour un sitemap.</translation>
    </message>
    <message>
        <source>The compressed data is damaged or cut off.</source>
        <translation>Les données compressées sont endommagées ou tronquées.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, the most a sitemap may have.</source>
        <translation>%1 dépasse %2 Mo, le maximum pour un sitemap.</translation>
    </message>
    <message>
        <source>%1 is not UTF-8 text; sitemaps must be UTF-8.</source>
        <translation>%1 n’est pas du texte UTF-8 ; les sitemaps doivent être en UTF-8.</translation>
    </message>
    <message>
        <source>%1 is neither a sitemap nor an RSS or Atom feed.</source>
        <translation>%1 n’est ni un sitemap ni un flux RSS ou Atom.</translation>
    </message>
    <message>
        <source>%1 cannot be read: out of memory.</source>
        <translation>Impossible de lire %1 : mémoire insuffisante.</translation>
    </message>
</context>
<context>
    <name>PageForms</name>
    <message>
        <source>The page %1 did not load within %2 seconds.</source>
        <translation>La page %1 ne s’est pas chargée en %2 secondes.</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded.</source>
        <translation>La page %1 n’a pas pu être chargée.</translation>
    </message>
    <message>
        <source>The page did not answer.</source>
        <translation>La page n’a pas répondu.</translation>
    </message>
    <message>
        <source>The page&apos;s forms could not be read: %1</source>
        <translation>Les formulaires de la page n’ont pas pu être lus : %1</translation>
    </message>
</context>
<context>
    <name>PageStore</name>
    <message>
        <source>The pages of %1 were read by another run while this one was reading them. Nothing of this reading was kept; read them again.</source>
        <translation>Les pages de %1 ont été lues par une autre exécution pendant que celle-ci les lisait. Rien de cette lecture n’a été conservé ; relisez-les.</translation>
    </message>
</context>
<context>
    <name>PageSubmission</name>
    <message>
        <source>200 received</source>
        <translation>200 reçu</translation>
    </message>
    <message>
        <source>202 accepted</source>
        <translation>202 accepté</translation>
    </message>
    <message>
        <source>400 bad request</source>
        <translation>400 requête incorrecte</translation>
    </message>
    <message>
        <source>403 key not valid</source>
        <translation>403 clé non valide</translation>
    </message>
    <message>
        <source>422 not on the key&apos;s host or key not valid</source>
        <translation>422 pas sur l’hôte de la clé ou clé non valide</translation>
    </message>
    <message>
        <source>429 too many requests</source>
        <translation>429 trop de requêtes</translation>
    </message>
    <message>
        <source>%1 server error</source>
        <translation>%1 erreur du serveur</translation>
    </message>
    <message numerus="yes">
        <source>IndexNow: %n pages, no reply (%1)</source>
        <translation>
            <numerusform>IndexNow : %n page, pas de réponse (%1)</numerusform>
            <numerusform>IndexNow : %n pages, pas de réponse (%1)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>IndexNow: %n pages, %1</source>
        <translation>
            <numerusform>IndexNow : %n page, %1</numerusform>
            <numerusform>IndexNow : %n pages, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Several IndexNow services are ticked. The engines share every address one of them receives, so the pages go to %1 only; %2 would only use up your allowance.</source>
        <translation>Plusieurs services IndexNow sont cochés. Les moteurs se partagent chaque adresse que l’un d’eux reçoit, les pages ne vont donc qu’à %1 ; %2 ne ferait qu’épuiser votre quota.</translation>
    </message>
    <message>
        <source>The page store %1 cannot be written: %2</source>
        <translation>Le magasin de pages %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>New: %1, with a newer date: %2, gone: %3, back again: %4</source>
        <translation>Nouvelles : %1, avec une date plus récente : %2, disparues : %3, revenues : %4</translation>
    </message>
    <message numerus="yes">
        <source>Skipped %n addresses of other hosts: %1</source>
        <translation>
            <numerusform>%n adresse d’autres hôtes ignorée : %1</numerusform>
            <numerusform>%n adresses d’autres hôtes ignorées : %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Passed over %n entries that are no page address.</source>
        <translation>
            <numerusform>%n entrée ignorée qui n’est pas une adresse de page.</numerusform>
            <numerusform>%n entrées ignorées qui ne sont pas des adresses de page.</numerusform>
        </translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouvelle</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modifiée</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échouée</translation>
    </message>
    <message>
        <source>gone</source>
        <translation>disparue</translation>
    </message>
    <message>
        <source>unchanged</source>
        <translation>inchangée</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages found; documents read: %2</source>
        <translation>
            <numerusform>%1 : %n page trouvée ; documents lus : %2</numerusform>
            <numerusform>%1 : %n pages trouvées ; documents lus : %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PagesModel</name>
    <message>
        <source>no reply</source>
        <translation>pas de réponse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Found in</source>
        <translation>Trouvée dans</translation>
    </message>
    <message>
        <source>Last modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <source>Last submitted</source>
        <translation>Dernier envoi</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Réponse</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>The program folder %1 cannot be created.</source>
        <translation>Impossible de créer le dossier du programme %1.</translation>
    </message>
    <message>
        <source>The program folder %1 is not writable.</source>
        <translation>Le dossier du programme %1 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>No folder for the program&apos;s files could be found.</source>
        <translation>Aucun dossier n&apos;a été trouvé pour les fichiers du programme.</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Error: %1</source>
        <comment>IDS_103</comment>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Report no.</source>
        <comment>IDS_113</comment>
        <translation>Rapport n°</translation>
    </message>
    <message>
        <source>Code:</source>
        <comment>IDS_110</comment>
        <translation>Code :</translation>
    </message>
    <message>
        <source>Message:</source>
        <comment>IDS_111</comment>
        <translation>Message :</translation>
    </message>
    <message>
        <source>&lt;No entries&gt;</source>
        <comment>IDS_101</comment>
        <translation>&lt;Aucune entrée&gt;</translation>
    </message>
    <message>
        <source>&lt;No entries&gt;</source>
        <comment>IDS_102</comment>
        <translation>&lt;Aucune entrée&gt;</translation>
    </message>
    <message>
        <source>RTF template not available! Check settings under Tools/Program options.</source>
        <comment>IDS_107</comment>
        <translation>Modèle RTF non disponible ! Vérifiez les paramètres sous Outils/Options du programme.</translation>
    </message>
    <message>
        <source>Create report with standard template?</source>
        <comment>IDS_108</comment>
        <translation>Créer le rapport avec le modèle standard ?</translation>
    </message>
    <message>
        <source>Standard template (schablone.rtf) not found!</source>
        <comment>IDS_109</comment>
        <translation>Modèle standard (schablone.rtf) introuvable !</translation>
    </message>
    <message>
        <source>The RTF template %1 does not exist.</source>
        <comment>IDS_ReasonTemplate</comment>
        <translation>Le modèle RTF %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The template %1 cannot be read: %2</source>
        <comment>IDS_ReasonRead</comment>
        <translation>Le modèle %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The report folder below %1 cannot be created.</source>
        <comment>IDS_ReasonFolder</comment>
        <translation>Le dossier du rapport sous %1 ne peut pas être créé.</translation>
    </message>
    <message>
        <source>Every report number of the folder %1 is taken.</source>
        <comment>IDS_ReasonNumbers</comment>
        <translation>Tous les numéros de rapport du dossier %1 sont pris.</translation>
    </message>
    <message>
        <source>The report %1 cannot be written: %2</source>
        <comment>IDS_ReasonWrite</comment>
        <translation>Le rapport %1 ne peut pas être écrit : %2</translation>
    </message>
</context>
<context>
    <name>SendoraCli</name>
    <message>
        <source>The option %1 is given twice.</source>
        <translation>L’option %1 est indiquée deux fois.</translation>
    </message>
    <message>
        <source>The option %1 needs a value.</source>
        <translation>L’option %1 a besoin d’une valeur.</translation>
    </message>
    <message>
        <source>The option %1 takes a number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>L’option %1 prend un nombre de %2 à %3, pas « %4 ».</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Option inconnue : %1</translation>
    </message>
    <message>
        <source>Something is missing.</source>
        <translation>Il manque une indication.</translation>
    </message>
    <message>
        <source>Too many arguments: %1</source>
        <translation>Trop d’arguments : %1</translation>
    </message>
    <message>
        <source>Sendora is running on the program folder %1. Close it first, or use another folder with --home.</source>
        <translation>Sendora fonctionne avec le dossier du programme %1. Fermez-le d’abord ou utilisez un autre dossier avec --home.</translation>
    </message>
    <message>
        <source>The settings %1 cannot be read: %2</source>
        <translation>Les paramètres %1 ne peuvent pas être lus : %2</translation>
    </message>
    <message>
        <source>The service database cannot be opened: %1</source>
        <translation>La base des services ne peut pas être ouverte : %1</translation>
    </message>
    <message>
        <source>The settings %1 cannot be written: %2</source>
        <translation>Les paramètres %1 ne peuvent pas être écrits : %2</translation>
    </message>
    <message>
        <source>automatic</source>
        <translation>automatique</translation>
    </message>
    <message>
        <source>manual   </source>
        <translation>manuel   </translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no automatic service. &quot;sendora-cli services --automatic&quot; lists them.</source>
        <translation>« %1 » n’est pas un service automatique. « sendora-cli services --automatic » les liste.</translation>
    </message>
    <message>
        <source>--services needs &quot;ticked&quot;, &quot;automatic&quot; or service names.</source>
        <translation>--services attend « ticked », « automatic » ou des noms de services.</translation>
    </message>
    <message>
        <source>The project file %1 does not exist.</source>
        <translation>Le fichier de projet %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The project file %1 cannot be read: %2</source>
        <translation>Le fichier de projet %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The project file %1 holds no project.</source>
        <translation>Le fichier de projet %1 ne contient aucun projet.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>FAILED</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>NOT SENT	%1	%2</source>
        <translation>NON ENVOYÉ	%1	%2</translation>
    </message>
    <message>
        <source>No service is chosen: tick services in Sendora, or use --services automatic or --services NAME.</source>
        <translation>Aucun service choisi : cochez des services dans Sendora ou utilisez --services automatic ou --services NOM.</translation>
    </message>
    <message>
        <source>The project file %1 cannot be written: %2</source>
        <translation>Le fichier de projet %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>%1 succeeded, %2 failed.</source>
        <translation>%1 réussi(s), %2 échoué(s).</translation>
    </message>
    <message>
        <source>Report: %1</source>
        <translation>Rapport : %1</translation>
    </message>
    <message>
        <source>Host:          %1</source>
        <translation>Hôte :         %1</translation>
    </message>
    <message>
        <source>Key:           %1</source>
        <translation>Clé :          %1</translation>
    </message>
    <message>
        <source>Key location:  %1</source>
        <translation>Emplacement :  %1</translation>
    </message>
    <message>
        <source>Publish this file, holding only the key: %1</source>
        <translation>Publiez ce fichier, qui ne contient que la clé : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no host name.</source>
        <translation>« %1 » n’est pas un nom d’hôte.</translation>
    </message>
    <message>
        <source>Use either --generate or --set.</source>
        <translation>Utilisez soit --generate, soit --set.</translation>
    </message>
    <message>
        <source>The host %1 has no IndexNow key yet. Create one with: sendora-cli indexnow key %1 --generate</source>
        <translation>L’hôte %1 n’a pas encore de clé IndexNow. Créez-en une avec : sendora-cli indexnow key %1 --generate</translation>
    </message>
    <message>
        <source>Checking %1 ...</source>
        <translation>Vérification de %1 ...</translation>
    </message>
    <message>
        <source>The key file is right.</source>
        <translation>Le fichier de clé est correct.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Aucune commande indiquée.</translation>
    </message>
    <message>
        <source>indexnow needs &quot;key&quot; or &quot;verify&quot;.</source>
        <translation>indexnow attend « key » ou « verify ».</translation>
    </message>
    <message>
        <source>indexnow needs &quot;key&quot; or &quot;verify&quot;, not &quot;%1&quot;.</source>
        <translation>indexnow attend « key » ou « verify », pas « %1 ».</translation>
    </message>
    <message>
        <source>Unknown command: %1</source>
        <translation>Commande inconnue : %1</translation>
    </message>
    <message>
        <source>&quot;sendora-cli --help&quot; shows how to use it.</source>
        <translation>« sendora-cli --help » explique l’utilisation.</translation>
    </message>
    <message>
        <source>The program folder %1 does not exist. Check the name, or add --init to create a new program folder there.</source>
        <translation>Le dossier du programme %1 n’existe pas. Vérifiez le nom, ou ajoutez --init pour y créer un nouveau dossier du programme.</translation>
    </message>
    <message>
        <source>Another sendora-cli is working on the program folder %1. Try again when it has ended.</source>
        <translation>Un autre sendora-cli travaille dans le dossier du programme %1. Réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>None of the chosen services can be sent.</source>
        <translation>Aucun des services choisis ne peut être envoyé.</translation>
    </message>
    <message>
        <source>Failed: %1</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>The report of the run could not be written: %1</source>
        <translation>Le rapport de l’exécution n’a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The host %1 has the key %2 already. Replacing it makes the published key file worthless; add --force to replace it.</source>
        <translation>L’hôte %1 a déjà la clé %2. La remplacer rend inutile le fichier de clé publié ; ajoutez --force pour la remplacer.</translation>
    </message>
    <message>
        <source>%1 is neither an HTML file nor an http or https address.</source>
        <translation>%1 n’est ni un fichier HTML ni une adresse http ou https.</translation>
    </message>
    <message>
        <source>The web engine is not available.</source>
        <translation>Le moteur web n’est pas disponible.</translation>
    </message>
    <message>
        <source>Page: %1</source>
        <translation>Page : %1</translation>
    </message>
    <message>
        <source>The page has more forms or fields than are looked at; the rest is left alone.</source>
        <translation>La page a plus de formulaires ou de champs que ceux examinés ; le reste n’est pas touché.</translation>
    </message>
    <message>
        <source>The page has no form.</source>
        <translation>La page n’a aucun formulaire.</translation>
    </message>
    <message>
        <source>Form %1 (%2)</source>
        <translation>Formulaire %1 (%2)</translation>
    </message>
    <message>
        <source>in the frame %1</source>
        <translation>dans le cadre %1</translation>
    </message>
    <message>
        <source>No form of the page is a submission form: nothing would be filled.</source>
        <translation>Aucun formulaire de la page n’est un formulaire d’inscription : rien ne serait rempli.</translation>
    </message>
    <message>
        <source>The address must begin with http:// or https://: %1</source>
        <translation>L&apos;adresse doit commencer par http:// ou https:// : %1</translation>
    </message>
    <message>
        <source>Classic rating of %1</source>
        <translation>Évaluation classique de %1</translation>
    </message>
    <message>
        <source>No page was read.</source>
        <translation>Aucune page n&apos;a été lue.</translation>
    </message>
    <message>
        <source>Today&apos;s checks</source>
        <translation>Vérifications du jour</translation>
    </message>
    <message>
        <source>
Checking a page:
  check URL [--json]
      Fetches the page and prints its classic rating and today&apos;s checks
      (fetching, indexability, snippet, sharing, structured data). The exit
      code is 1 when a check failed.
</source>
        <translation>
Vérifier une page :
  check URL [--json]
      Récupère la page et affiche son évaluation classique et les vérifications
      du jour (récupération, indexabilité, extrait, partage, données
      structurées). Le code de sortie est 1 quand une vérification a échoué.
</translation>
    </message>
    <message>
        <source>The page store %1 cannot be opened: %2</source>
        <translation>Le magasin de pages %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>The project has no web address to read pages of.</source>
        <translation>Le projet n’a pas d’adresse web dont lire les pages.</translation>
    </message>
    <message>
        <source>--state takes new, changed, failed, gone or unchanged, not &quot;%1&quot;.</source>
        <translation>--state accepte new, changed, failed, gone ou unchanged, pas « %1 ».</translation>
    </message>
    <message>
        <source>Use only one of --changed-only, --all and --failed.</source>
        <translation>Utilisez une seule des options --changed-only, --all et --failed.</translation>
    </message>
    <message>
        <source>The service database has no IndexNow service to send the pages to.</source>
        <translation>La base des services n’a aucun service IndexNow auquel envoyer les pages.</translation>
    </message>
    <message>
        <source>No page to send: nothing changed since the last submission.</source>
        <translation>Aucune page à envoyer : rien n’a changé depuis la dernière soumission.</translation>
    </message>
    <message numerus="yes">
        <source>%n pages</source>
        <translation>
            <numerusform>%n page</numerusform>
            <numerusform>%n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>No reply; trying once more.</source>
        <translation>Pas de réponse ; encore un essai.</translation>
    </message>
    <message>
        <source>The engine answers %1; trying again in %2 s.</source>
        <translation>Le moteur répond %1 ; nouvel essai dans %2 s.</translation>
    </message>
    <message>
        <source>%1 of %2 pages sent, %3 failed.</source>
        <translation>%1 pages sur %2 envoyées, %3 en échec.</translation>
    </message>
    <message>
        <source>The page store %1 cannot be written: %2</source>
        <translation>Le magasin de pages %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Standard input cannot be read.</source>
        <translation>L’entrée standard ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The list %1 does not exist.</source>
        <translation>La liste %1 n’existe pas.</translation>
    </message>
    <message>
        <source>The sitemap %1 is neither an address nor a file.</source>
        <translation>Le sitemap %1 n’est ni une adresse ni un fichier.</translation>
    </message>
    <message>
        <source>Content checked: %1 pages, %2 not modified, %3 changed, %4 without an answer.</source>
        <translation>Contenu vérifié : %1 pages, %2 non modifiées, %3 modifiées, %4 sans réponse.</translation>
    </message>
    <message>
        <source>Usage: sendora-cli [--home DIR [--init]] COMMAND ...

Submits a website to search services without the window, for cron jobs and CI.
It uses the program folder of Sendora: --home DIR, else SENDORA_HOME, else the
per-user folder. A folder named that does not exist is refused; --init creates
a new program folder there. It refuses to run while Sendora has the same folder
open.

Commands:
  submit PROJECT.sit [--services ticked|automatic|NAME,...] [--threads N]
         [--timeout S] [--dry-run] [--json] [--quiet]
      Submits the first project of the file to the ticked services (default),
      to every automatic service, or to the services named. Writes the status
      report into the project file and the formatted report into the reports
      folder. --dry-run prints the exact requests and sends nothing. --json
      prints one JSON object per line. --quiet prints only what failed, on
      standard error (for cron).
  services [--automatic] [--json]
      Lists the services of the database, with their ticks.
  indexnow key HOST [--generate] [--set KEY] [--location URL] [--force]
      Shows the IndexNow key of HOST, creates a new one or stores one.
      Replacing a key needs --force. HOST may be the site&apos;s address: its
      scheme and port are those of the key file (https for a host name).
  indexnow verify HOST
      Fetches the key file of HOST and reports every rule it breaks.
  form FILE.html|URL [--project PROJECT.sit] [--json]
      Loads the page in the submission assistant&apos;s web engine (offscreen) and
      shows its forms, the form taken as the submission form and the detail
      each field would get, with the reason; with --project also the value.
      Exit code 1 when no form is a submission form.
  pages PROJECT.sit [--sitemap URL|FILE]... [--list FILE|-] [--no-read]
        [--check-content] [--state new,changed,failed,gone,unchanged] [--json]
      Reads the pages of the project&apos;s site (its sitemaps from robots.txt or
      /sitemap.xml unless named, indexes, gzip, RSS and Atom feeds, a list of
      addresses, - for standard input) and lists them with their state.
      --check-content asks the server of each page whether its content changed.
  submit-pages PROJECT.sit [--sitemap URL|FILE]... [--list FILE|-] [--no-read]
        [--check-content] [--changed-only | --all | --failed] [--dry-run] [--json] [--quiet]
      Reads the pages as above and sends the new, changed and gone ones
      (--changed-only, the default), every page (--all) or the failed ones
      (--failed) to the ticked IndexNow service, in batches of 10,000.

Exit codes: 0 every job succeeded, 1 a submission or check failed (or the
program folder is in use), 2 bad usage, 3 submit-pages failed only for now
(429 or a server error after the retries, or no reply): try again later.
</source>
        <translation>Utilisation : sendora-cli [--home DOSSIER [--init]] COMMANDE ...

Soumet un site web aux services de recherche sans fenêtre, pour cron et la CI.
Il utilise le dossier du programme de Sendora : --home DOSSIER, sinon SENDORA_HOME,
sinon le dossier de l’utilisateur. Un dossier nommé qui n’existe pas est refusé ;
--init y crée un nouveau dossier du programme. Il refuse de fonctionner tant que
Sendora a le même dossier ouvert.

Commandes :
  submit PROJET.sit [--services ticked|automatic|NOM,...] [--threads N]
         [--timeout S] [--dry-run] [--json] [--quiet]
      Soumet le premier projet du fichier aux services cochés (par défaut), à
      tous les services automatiques ou aux services nommés. Écrit le rapport
      d’état dans le fichier de projet et le rapport mis en forme dans le dossier
      des rapports. --dry-run affiche les requêtes exactes et n’envoie rien.
      --json affiche un objet JSON par ligne. --quiet n’affiche que ce qui a
      échoué, sur la sortie d’erreur (pour cron).
  services [--automatic] [--json]
      Liste les services de la base avec leurs coches.
  indexnow key HÔTE [--generate] [--set CLÉ] [--location URL] [--force]
      Affiche la clé IndexNow de HÔTE, en crée une nouvelle ou en enregistre une.
      Remplacer une clé demande --force. HÔTE peut être l’adresse du site : son
      schéma et son port sont ceux du fichier de clé (https pour un nom d’hôte).
  indexnow verify HÔTE
      Récupère le fichier de clé de HÔTE et signale chaque règle non respectée.
  form FICHIER.html|URL [--project PROJET.sit] [--json]
      Charge la page dans le moteur web de l’assistant de soumission (sans écran)
      et montre ses formulaires, celui retenu comme formulaire d’inscription et la
      donnée que recevrait chaque champ, avec la raison ; avec --project aussi la valeur.
      Code de sortie 1 quand aucun formulaire n’est un formulaire d’inscription.
  pages PROJET.sit [--sitemap URL|FICHIER]... [--list FICHIER|-] [--no-read]
        [--check-content] [--state new,changed,failed,gone,unchanged] [--json]
      Lit les pages du site du projet (ses sitemaps d’après robots.txt ou
      /sitemap.xml sauf s’ils sont nommés, les index, gzip, les flux RSS et Atom,
      une liste d’adresses, - pour l’entrée standard) et les liste avec leur état.
      --check-content demande au serveur de chaque page si son contenu a changé.
  submit-pages PROJET.sit [--sitemap URL|FICHIER]... [--list FICHIER|-] [--no-read]
        [--check-content] [--changed-only | --all | --failed] [--dry-run] [--json] [--quiet]
      Lit les pages comme ci-dessus et envoie les nouvelles, les modifiées et les
      disparues (--changed-only, par défaut), toutes les pages (--all) ou celles en
      échec (--failed) au service IndexNow coché, par lots de 10 000.

Codes de sortie : 0 toutes les soumissions ont réussi, 1 une soumission ou une
vérification a échoué (ou le dossier du programme est occupé), 2 mauvaise utilisation,
3 submit-pages n’a échoué que pour l’instant (429 ou une erreur du serveur après les
nouveaux essais, ou pas de réponse) : réessayez plus tard.
</translation>
    </message>
</context>
<context>
    <name>SiteEvaluation</name>
    <message>
        <source>Error!</source>
        <comment>IDS_21</comment>
        <translation>Erreur !</translation>
    </message>
    <message>
        <source>Not OK</source>
        <comment>IDS_22</comment>
        <translation>Pas OK</translation>
    </message>
    <message>
        <source>Partly OK</source>
        <comment>IDS_23</comment>
        <translation>Partiellement OK</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>IDS_24</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>IDS_2</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>You have not entered a title. Replace &quot;index&quot; with suitable title.</source>
        <comment>IDS_3</comment>
        <translation>Vous n&apos;avez pas saisi de titre. Remplacez « index » par un titre approprié.</translation>
    </message>
    <message>
        <source>You should never submit websites without a title! Add a title to your website by entering a suitable text in the &apos;title&apos; tag.</source>
        <comment>IDS_20</comment>
        <translation>Ne soumettez jamais de site web sans titre ! Ajoutez un titre à votre site web en saisissant un texte approprié dans la balise &apos;title&apos;.</translation>
    </message>
    <message>
        <source>You should never submit websites that have no title! Add a suitable title for your website in the &apos;title&apos; tag.</source>
        <comment>IDS_4</comment>
        <translation>Ne soumettez jamais de sites web qui n&apos;ont pas de titre ! Ajoutez un titre approprié à votre site web dans la balise &apos;title&apos;.</translation>
    </message>
    <message>
        <source>The website has a title, but the title is too short. You should consider entering a longer title, for example a brief description of the content of the document.</source>
        <comment>IDS_5</comment>
        <translation>Le site web a un titre, mais ce titre est trop court. Envisagez un titre plus long, par exemple une brève description du contenu du document.</translation>
    </message>
    <message>
        <source>Website has a title, but the title should be longer. Enter for example a brief description of the document&apos;s content of the document.</source>
        <comment>IDS_6</comment>
        <translation>Le site web a un titre, mais il devrait être plus long. Saisissez par exemple une brève description du contenu du document.</translation>
    </message>
    <message>
        <source>Website has a correct title. However, you may add more text in the title.</source>
        <comment>IDS_7</comment>
        <translation>Le site web a un titre correct. Vous pouvez toutefois ajouter du texte au titre.</translation>
    </message>
    <message>
        <source>Website has a correct title.</source>
        <comment>IDS_8</comment>
        <translation>Le site web a un titre correct.</translation>
    </message>
    <message>
        <source>Title is a little too long. Consider shortening the title. Note that the title should not consist of a detailed description of your website or a list of keywords.</source>
        <comment>IDS_9</comment>
        <translation>Le titre est un peu trop long. Envisagez de le raccourcir. Notez que le titre ne doit pas être une description détaillée de votre site web ni une liste de mots-clés.</translation>
    </message>
    <message>
        <source>The title is too long. Consider shortening the title. Note that the title should not consist of a detailed description of your website or a list of keywords.</source>
        <comment>IDS_10</comment>
        <translation>Le titre est trop long. Envisagez de le raccourcir. Notez que le titre ne doit pas être une description détaillée de votre site web ni une liste de mots-clés.</translation>
    </message>
    <message>
        <source>The title is far too long. You must shorten the title. Note that the title should not consist of a detailed description of your website or a list of keywords.</source>
        <comment>IDS_11</comment>
        <translation>Le titre est beaucoup trop long. Vous devez le raccourcir. Notez que le titre ne doit pas être une description détaillée de votre site web ni une liste de mots-clés.</translation>
    </message>
    <message>
        <source>The title contains no invalid capitalization.</source>
        <comment>IDS_12</comment>
        <translation>Le titre ne contient pas de majuscules abusives.</translation>
    </message>
    <message>
        <source>Avoid unnecessary capitals! Most search services do not like them.</source>
        <comment>IDS_13</comment>
        <translation>Évitez les majuscules inutiles ! La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
    <message>
        <source>There are too many capitals in your text! Most search services do not like them.</source>
        <comment>IDS_14</comment>
        <translation>Votre texte contient trop de majuscules ! La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
    <message>
        <source>You must eliminate unnecessary capitals! Most search services do not like them.</source>
        <comment>IDS_15</comment>
        <translation>Vous devez supprimer les majuscules inutiles ! La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
    <message>
        <source>The text does not contain invalid repetitions of terms.</source>
        <comment>IDS_16</comment>
        <translation>Le texte ne contient pas de répétitions abusives de termes.</translation>
    </message>
    <message>
        <source>Check whether your text contains invalid repetitions of terms.</source>
        <comment>IDS_17</comment>
        <translation>Vérifiez si votre texte contient des répétitions abusives de termes.</translation>
    </message>
    <message>
        <source>Avoid repetitions of terms.</source>
        <comment>IDS_18</comment>
        <translation>Évitez les répétitions de termes.</translation>
    </message>
    <message>
        <source>You must eliminate repeated terms.</source>
        <comment>IDS_19</comment>
        <translation>Vous devez supprimer les termes répétés.</translation>
    </message>
    <message>
        <source>You have entered only %1 characters. This is not sufficient! We recommend to enter up to 255 characters.</source>
        <comment>IDS_27</comment>
        <translation>Vous n&apos;avez saisi que %1 caractères. Ce n&apos;est pas suffisant ! Nous recommandons jusqu&apos;à 255 caractères.</translation>
    </message>
    <message>
        <source>You have entered only %1 characters. This by far short! We recommend to enter up to 255 characters.</source>
        <comment>IDS_45</comment>
        <translation>Vous n&apos;avez saisi que %1 caractères. C&apos;est beaucoup trop court ! Nous recommandons jusqu&apos;à 255 caractères.</translation>
    </message>
    <message>
        <source>You have only entered %1 characters. This is not sufficient! We recommend to enter up to 255 characters.</source>
        <comment>IDS_28</comment>
        <translation>Vous n&apos;avez saisi que %1 caractères. Ce n&apos;est pas suffisant ! Nous recommandons jusqu&apos;à 255 caractères.</translation>
    </message>
    <message>
        <source>You have entered only %1 characters. This is not sufficient! We recommend to enter up to 255 characters.</source>
        <comment>IDS_46</comment>
        <translation>Vous n&apos;avez saisi que %1 caractères. Ce n&apos;est pas suffisant ! Nous recommandons jusqu&apos;à 255 caractères.</translation>
    </message>
    <message>
        <source>You have entered %1 characters. We recommend to enter up to 255 characters.</source>
        <comment>IDS_29</comment>
        <translation>Vous avez saisi %1 caractères. Nous recommandons jusqu&apos;à 255 caractères.</translation>
    </message>
    <message>
        <source>Keywords entered and correct.</source>
        <comment>IDS_30</comment>
        <translation>Mots-clés saisis et corrects.</translation>
    </message>
    <message>
        <source>Description entered and correct.</source>
        <comment>IDS_48</comment>
        <translation>Description saisie et correcte.</translation>
    </message>
    <message>
        <source>Too many keywords! You have entered %1 characters. We recommend to enter max.255 characters.</source>
        <comment>IDS_31</comment>
        <translation>Trop de mots-clés ! Vous avez saisi %1 caractères. Nous recommandons 255 caractères au maximum.</translation>
    </message>
    <message>
        <source>The description is too long. You have entered %1 characters. We recommend to enter max. 255 characters.</source>
        <comment>IDS_49</comment>
        <translation>La description est trop longue. Vous avez saisi %1 caractères. Nous recommandons 255 caractères au maximum.</translation>
    </message>
    <message>
        <source>Reduce the number of keywords! You have entered %1 characters. That is too much! We recommend to enter max. 255 characters.</source>
        <comment>IDS_32</comment>
        <translation>Réduisez le nombre de mots-clés ! Vous avez saisi %1 caractères. C&apos;est trop ! Nous recommandons 255 caractères au maximum.</translation>
    </message>
    <message>
        <source>Shorten the description! You have entered %1 characters. That is too much! We recommend to enter max. 255 characters.</source>
        <comment>IDS_50</comment>
        <translation>Raccourcissez la description ! Vous avez saisi %1 caractères. C&apos;est trop ! Nous recommandons 255 caractères au maximum.</translation>
    </message>
    <message>
        <source>You must reduce the number of keywords! You have entered %1 characters. This is far too much! We recommend to enter max. 255 characters.</source>
        <comment>IDS_33</comment>
        <translation>Vous devez réduire le nombre de mots-clés ! Vous avez saisi %1 caractères. C&apos;est beaucoup trop ! Nous recommandons 255 caractères au maximum.</translation>
    </message>
    <message>
        <source>You must shorten your description! You have entered %1 characters. This is far too much! We recommend to enter max.255 characters.</source>
        <comment>IDS_51</comment>
        <translation>Vous devez raccourcir votre description ! Vous avez saisi %1 caractères. C&apos;est beaucoup trop ! Nous recommandons 255 caractères au maximum.</translation>
    </message>
    <message>
        <source>In addition, there are only %1 words, which might indicate another problem. Ensure that the individual keywords are separated by commas.</source>
        <comment>IDS_34</comment>
        <translation>De plus, il n&apos;y a que %1 mots, ce qui peut indiquer un autre problème. Assurez-vous que les mots-clés sont séparés par des virgules.</translation>
    </message>
    <message>
        <source>In addition, there are only %1 words, which might indicate another problem.</source>
        <comment>IDS_52</comment>
        <translation>De plus, il n&apos;y a que %1 mots, ce qui peut indiquer un autre problème.</translation>
    </message>
    <message>
        <source>In addition, there are only %1 words, which might indicate another problem. You should consider entering more terms.</source>
        <comment>IDS_35</comment>
        <translation>De plus, il n&apos;y a que %1 mots, ce qui peut indiquer un autre problème. Envisagez de saisir davantage de termes.</translation>
    </message>
    <message>
        <source>Keywords</source>
        <comment>IDS_25</comment>
        <translation>Mots clés</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>IDS_43</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>No keywords! Add keywords to your website by entering suitable terms through the &apos;keywords&apos; meta tag.</source>
        <comment>IDS_26</comment>
        <translation>Aucun mot-clé ! Ajoutez des mots-clés à votre site web en saisissant des termes appropriés dans la balise méta &apos;keywords&apos;.</translation>
    </message>
    <message>
        <source>You should never submit websites without a description! Add a description to your website by entering this information through the &apos;description&apos; meta tag.</source>
        <comment>IDS_44</comment>
        <translation>Ne soumettez jamais de site web sans description ! Ajoutez une description à votre site web au moyen de la balise méta &apos;description&apos;.</translation>
    </message>
    <message>
        <source>You must eliminate unnecessary capitals! Most search services do not like them.</source>
        <comment>IDS_39</comment>
        <translation>Vous devez supprimer les majuscules inutiles ! La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
    <message>
        <source>The keywords contain no invalid capitalization.</source>
        <comment>IDS_36</comment>
        <translation>Les mots-clés ne contiennent pas de majuscules abusives.</translation>
    </message>
    <message>
        <source>Avoid unnecessary capitals! Most search services do not like them.</source>
        <comment>IDS_37</comment>
        <translation>Évitez les majuscules inutiles ! La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
    <message>
        <source>There are too many capitals in your text! Most search services do not like them.</source>
        <comment>IDS_38</comment>
        <translation>Votre texte contient trop de majuscules ! La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
    <message>
        <source>Description contains no invalid capitalization.</source>
        <comment>IDS_54</comment>
        <translation>La description ne contient pas de majuscules abusives.</translation>
    </message>
    <message>
        <source>Avoid unnecessary capitals! Most search services do not like them.</source>
        <comment>IDS_55</comment>
        <translation>Évitez les majuscules inutiles ! La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
    <message>
        <source>There are too many capitals in your text! Most search services do not like them.</source>
        <comment>IDS_56</comment>
        <translation>Votre texte contient trop de majuscules ! La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
    <message>
        <source>Text contains no invalid repetitions of terms.</source>
        <comment>IDS_57</comment>
        <translation>Le texte ne contient pas de répétitions abusives de termes.</translation>
    </message>
    <message>
        <source>Check whether your text contains invalid repetitions of terms. %1 identical terms have been found.</source>
        <comment>IDS_40</comment>
        <translation>Vérifiez si votre texte contient des répétitions abusives de termes. %1 termes identiques ont été trouvés.</translation>
    </message>
    <message>
        <source>Avoid repetitions of terms. %1 identical terms have been found.</source>
        <comment>IDS_41</comment>
        <translation>Évitez les répétitions de termes. %1 termes identiques ont été trouvés.</translation>
    </message>
    <message>
        <source>You must eliminate repeated terms. %1 identical terms have been found.</source>
        <comment>IDS_42</comment>
        <translation>Vous devez supprimer les termes répétés. %1 termes identiques ont été trouvés.</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>IDS_69</comment>
        <translation>Rafraîchissement</translation>
    </message>
    <message>
        <source>No refresh</source>
        <comment>IDS_70</comment>
        <translation>Pas de rafraîchissement</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>IDS_71</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Refresh value is too low! Enter a higher value!</source>
        <comment>IDS_61</comment>
        <translation>La valeur de rafraîchissement est trop basse ! Saisissez une valeur plus élevée !</translation>
    </message>
    <message>
        <source>Refresh value is within the acceptable range.</source>
        <comment>IDS_62</comment>
        <translation>La valeur de rafraîchissement se situe dans la plage acceptable.</translation>
    </message>
    <message>
        <source>Overall assessment: %1 %2 - Rectify these problems before submitting your website.</source>
        <comment>IDS_63</comment>
        <translation>Évaluation globale : %1 %2 - Corrigez ces problèmes avant de soumettre votre site web.</translation>
    </message>
    <message>
        <source>Overall assessment: %1 %2 - Read the notes and hints.</source>
        <comment>IDS_64</comment>
        <translation>Évaluation globale : %1 %2 - Lisez les remarques et conseils.</translation>
    </message>
    <message>
        <source>Overall assessment: %1 %2 - All checked parameters are OK.</source>
        <comment>IDS_65</comment>
        <translation>Évaluation globale : %1 %2 - Tous les paramètres vérifiés sont corrects.</translation>
    </message>
    <message>
        <source>Status</source>
        <comment>IDS_1001</comment>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Comment</source>
        <comment>IDS_1002</comment>
        <translation>Commentaire</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>IDS_1006</comment>
        <translation>Rafraîchissement</translation>
    </message>
    <message>
        <source>The website has no REFRESH value.</source>
        <comment>IDS_68</comment>
        <translation>Le site web n&apos;a pas de valeur REFRESH.</translation>
    </message>
    <message>
        <source>The website has a REFRESH value of %1&apos;.</source>
        <comment>IDS_67</comment>
        <translation>Le site web a une valeur REFRESH de %1&apos;.</translation>
    </message>
    <message>
        <source>Current title</source>
        <comment>IDS_1003</comment>
        <translation>Titre actuel</translation>
    </message>
    <message>
        <source>Current keywords</source>
        <comment>IDS_1004</comment>
        <translation>Mots-clés actuels</translation>
    </message>
    <message>
        <source>Current description</source>
        <comment>IDS_1005</comment>
        <translation>Description actuelle</translation>
    </message>
    <message>
        <source>Number of words: %1 Number of characters: %2</source>
        <comment>IDS_66</comment>
        <translation>Nombre de mots : %1 Nombre de caractères : %2</translation>
    </message>
    <message>
        <source>You have entered %1 characters. We recommend to enter up to 255 characters.</source>
        <comment>IDS_47</comment>
        <translation>Vous avez saisi %1 caractères. Nous recommandons jusqu&apos;à 255 caractères.</translation>
    </message>
    <message>
        <source>In addition, there are only %1 words, which might indicate another problem. You should consider entering more terms.</source>
        <comment>IDS_53</comment>
        <translation>De plus, il n&apos;y a que %1 mots, ce qui peut indiquer un autre problème. Envisagez de saisir davantage de termes.</translation>
    </message>
    <message>
        <source>Check whether your text contains invalid repetitions of terms. %1 identical terms have been found.</source>
        <comment>IDS_58</comment>
        <translation>Vérifiez si votre texte contient des répétitions abusives de termes. %1 termes identiques ont été trouvés.</translation>
    </message>
    <message>
        <source>Avoid repetitions of terms. %1 identical terms have been found.</source>
        <comment>IDS_59</comment>
        <translation>Évitez les répétitions de termes. %1 termes identiques ont été trouvés.</translation>
    </message>
    <message>
        <source>You must eliminate repeated terms. %1 identical terms have been found.</source>
        <comment>IDS_60</comment>
        <translation>Vous devez supprimer les termes répétés. %1 termes identiques ont été trouvés.</translation>
    </message>
</context>
<context>
    <name>SiteReader</name>
    <message>
        <source>Cancelled.</source>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 MB, the most a sitemap may have.</source>
        <translation>%1 dépasse %2 Mo, le maximum pour un sitemap.</translation>
    </message>
    <message>
        <source>%1 could not be fetched: %2</source>
        <translation>%1 n’a pas pu être récupéré : %2</translation>
    </message>
    <message>
        <source>%1 redirects to another host (%2); only pages of %3 are read.</source>
        <translation>%1 redirige vers un autre hôte (%2) ; seules les pages de %3 sont lues.</translation>
    </message>
    <message>
        <source>%1 could not be fetched: the server answers %2 %3.</source>
        <translation>%1 n’a pas pu être récupéré : le serveur répond %2 %3.</translation>
    </message>
    <message>
        <source>%1 redirects more than %2 times.</source>
        <translation>%1 redirige plus de %2 fois.</translation>
    </message>
    <message>
        <source>The sitemap index %1 leads back to %2: the indexes form a loop.</source>
        <translation>L’index de sitemaps %1 ramène à %2 : les index forment une boucle.</translation>
    </message>
    <message>
        <source>%1 lies more than %2 sitemap indexes deep.</source>
        <translation>%1 se trouve à plus de %2 niveaux d’index de sitemaps.</translation>
    </message>
    <message>
        <source>The site names more than %1 sitemaps; reading stops.</source>
        <translation>Le site cite plus de %1 sitemaps ; la lecture s’arrête.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The project has no web address to read pages of.</source>
        <translation>Le projet n’a pas d’adresse web dont lire les pages.</translation>
    </message>
    <message>
        <source>No sitemap found: robots.txt names none and %1 does not exist.</source>
        <translation>Aucun sitemap trouvé : robots.txt n’en cite aucun et %1 n’existe pas.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>entrée standard</translation>
    </message>
    <message>
        <source>A sitemap index cannot come from standard input.</source>
        <translation>Un index de sitemaps ne peut pas venir de l’entrée standard.</translation>
    </message>
</context>
<context>
    <name>SiteValidation</name>
    <message>
        <source>Do you wish to continue?</source>
        <translation>Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Avoid repeated exclamation marks. Most search services do not like them.</source>
        <translation>Évitez les points d&apos;exclamation répétés. La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
    <message>
        <source>Avoid special characters such as *, # or &lt;. Most search services do not like them.</source>
        <translation>Évitez les caractères spéciaux tels que *, # ou &lt;. La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
    <message>
        <source>Avoid unnecessary capitals! Most search services do not like them.</source>
        <translation>Évitez les majuscules inutiles ! La plupart des services de recherche ne les apprécient pas.</translation>
    </message>
</context>
<context>
    <name>SkinPictures</name>
    <message>
        <source>Site details</source>
        <translation>Données du site</translation>
    </message>
    <message>
        <source>Meta tags</source>
        <translation>Balises meta</translation>
    </message>
    <message>
        <source>Automatic submission</source>
        <translation>Inscription automatique</translation>
    </message>
    <message>
        <source>Manual submission</source>
        <translation>Inscription manuelle</translation>
    </message>
    <message>
        <source>Status report</source>
        <translation>Rapport d&apos;état</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>The settings file %1 is read-only. Sendora leaves it unchanged: settings you change now are not kept when the program ends.</source>
        <comment>IDS_RegNurLesen</comment>
        <translation>Le fichier de paramètres %1 est en lecture seule. Sendora ne le modifie pas : les paramètres que vous changez maintenant ne seront pas conservés à la fermeture du programme.</translation>
    </message>
    <message>
        <source>Please select a higher screen resolution. %1 cannot be run with the currently set resolution of %2 x %3.</source>
        <comment>IDS_Aufloesung</comment>
        <translation>Veuillez choisir une résolution d&apos;écran plus élevée. %1 ne peut pas être exécuté avec la résolution actuelle de %2 x %3.</translation>
    </message>
    <message>
        <source>Sendora! Special Edition</source>
        <comment>IDS_ProgName</comment>
        <translation>Sendora! Special Edition</translation>
    </message>
    <message>
        <source>Your system is currently set to only %1 colors. Please change the color settings in the control panel to a higher number of colors to gain a better display of the program elements!</source>
        <comment>IDS_Farben</comment>
        <translation>Votre système n&apos;affiche actuellement que %1 couleurs. Veuillez augmenter le nombre de couleurs dans le panneau de configuration pour un meilleur affichage des éléments du programme !</translation>
    </message>
    <message>
        <source>(The current user might not have sufficient access rights!)</source>
        <comment>IDS_Zugriffsrechte</comment>
        <translation>(L&apos;utilisateur actuel n&apos;a peut-être pas les droits d&apos;accès suffisants !)</translation>
    </message>
    <message>
        <source>Error during reading of registry data. Please check your system!</source>
        <comment>IDS_RegLesen</comment>
        <translation>Erreur lors de la lecture des données du registre. Veuillez vérifier votre système !</translation>
    </message>
    <message>
        <source>Error has occured while writing to registry. Check your system!</source>
        <comment>IDS_RegSchreiben</comment>
        <translation>Une erreur s&apos;est produite lors de l&apos;écriture dans le registre. Vérifiez votre système !</translation>
    </message>
    <message>
        <source>Error no. %1 - application is being terminated!</source>
        <comment>IDS_FehlerBeenden</comment>
        <translation>Erreur n° %1 - l&apos;application va être arrêtée !</translation>
    </message>
    <message>
        <source>Error no. %1 - application is being closed!</source>
        <comment>IDS_FehlerSchliessen</comment>
        <translation>Erreur n° %1 - l&apos;application va être fermée !</translation>
    </message>
</context>
<context>
    <name>StatusReportModel</name>
    <message>
        <source>Status code</source>
        <comment>IDS_30</comment>
        <translation>Code de statut</translation>
    </message>
    <message>
        <source>Standard</source>
        <comment>IDS_31</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Success</source>
        <comment>IDS_32</comment>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Only successful submissions</source>
        <comment>IDS_33</comment>
        <translation>Seulement les soumissions réussies</translation>
    </message>
    <message>
        <source>Only failed submissions</source>
        <comment>IDS_34</comment>
        <translation>Seulement les soumissions échouées</translation>
    </message>
    <message>
        <source>Success</source>
        <comment>IDS_25</comment>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Search service</source>
        <comment>IDS_26</comment>
        <translation>Service de recherche</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>IDS_27</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Code</source>
        <comment>IDS_28</comment>
        <translation>Code</translation>
    </message>
    <message>
        <source>Message</source>
        <comment>IDS_29</comment>
        <translation>Message</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>IDS_84</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <comment>IDS_85</comment>
        <translation>Non</translation>
    </message>
</context>
<context>
    <name>StatusReportView</name>
    <message>
        <source>Error no. 779201 - Error during report generation!</source>
        <comment>IDS_86</comment>
        <translation>Erreur n° 779201 - Erreur lors de la création du rapport !</translation>
    </message>
    <message>
        <source>Print status report</source>
        <translation>Imprimer le rapport d&apos;état</translation>
    </message>
    <message>
        <source>In case of  a failed submission, search services reply page cannot be saved. Only reply pages of successfully completed submissions are displayed upon double-click.</source>
        <comment>IDS_100</comment>
        <translation>En cas d&apos;échec d&apos;une soumission, la page de réponse du service de recherche ne peut pas être enregistrée. Seules les pages de réponse des soumissions réussies s&apos;affichent par double-clic.</translation>
    </message>
    <message>
        <source>There is no reply page for this file. Note that no reply page is saved for manual submissions.</source>
        <comment>IDS_102</comment>
        <translation>Il n&apos;existe pas de page de réponse pour cette entrée. Notez qu&apos;aucune page de réponse n&apos;est enregistrée pour les soumissions manuelles.</translation>
    </message>
    <message>
        <source>File %1 could not be found. File has probably been deleted.</source>
        <comment>IDS_101</comment>
        <translation>Le fichier %1 est introuvable. Il a probablement été supprimé.</translation>
    </message>
    <message>
        <source>File %1 is not a stored reply page (.htm or .html) and is not opened.</source>
        <comment>IDS_KeineAntwortseite</comment>
        <translation>Le fichier %1 n&apos;est pas une page de réponse enregistrée (.htm ou .html) et n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Status report</source>
        <translation>Rapport d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Show status report:</source>
        <translation>Afficher le &amp;rapport d&apos;état :</translation>
    </message>
    <message>
        <source>&amp;Only current submissions </source>
        <translation>&amp;Seulement les soumissions actuelles </translation>
    </message>
</context>
<context>
    <name>StringCipher</name>
    <message>
        <source>Base64: Incorrect string format</source>
        <translation>Base64 : format de chaîne incorrect</translation>
    </message>
    <message>
        <source>The text holds characters that cannot be enciphered.</source>
        <translation>Le texte contient des caractères qui ne peuvent pas être chiffrés.</translation>
    </message>
</context>
<context>
    <name>SubmissionJob</name>
    <message>
        <source>Please wait ...</source>
        <translation>Veuillez patienter ...</translation>
    </message>
</context>
<context>
    <name>SubmissionRun</name>
    <message>
        <source>Please wait ...</source>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>Preparing transfer, please wait ...</source>
        <translation>Préparation de la transmission, veuillez patienter ...</translation>
    </message>
    <message>
        <source>Generating status report, please wait ...</source>
        <translation>Création du rapport d&apos;état, veuillez patienter ...</translation>
    </message>
    <message>
        <source>Resetting search service database. Please wait ...</source>
        <translation>Réinitialisation de la base des services de recherche. Veuillez patienter ...</translation>
    </message>
    <message>
        <source>The current selection of search services could not be saved to %1 (%2). Nothing has been submitted.</source>
        <comment>IDS_SnapshotFailed</comment>
        <translation>La sélection actuelle des services de recherche n&apos;a pas pu être enregistrée dans %1 (%2). Rien n&apos;a été soumis.</translation>
    </message>
    <message>
        <source>Not sent: IndexNow engines share every URL they receive with one another, so it goes to %1 only.</source>
        <comment>IDS_IndexNowEinmal</comment>
        <translation>Non envoyé : les moteurs IndexNow partagent entre eux chaque URL reçue, elle n’est donc envoyée qu’à %1.</translation>
    </message>
    <message>
        <source>Not sent: no page of %1 has changed since it was last submitted.</source>
        <translation>Non envoyé : aucune page de %1 n’a changé depuis sa dernière soumission.</translation>
    </message>
    <message>
        <source>The answer to the pages could not be written into the page store %1: %2</source>
        <translation>La réponse concernant les pages n’a pas pu être écrite dans le magasin de pages %1 : %2</translation>
    </message>
</context>
<context>
    <name>TDatenmodul</name>
    <message>
        <source>There is no search service to edit.</source>
        <comment>IDS_KeinDatensatz</comment>
        <translation>Il n&apos;y a aucun service de recherche à modifier.</translation>
    </message>
    <message>
        <source>The field %1 of a search service cannot be changed.</source>
        <comment>IDS_NurLesen</comment>
        <translation>Le champ %1 d&apos;un service de recherche ne peut pas être modifié.</translation>
    </message>
    <message>
        <source>Non-critical error! Error no. %1</source>
        <comment>IDS_NeuerDatensatz</comment>
        <translation>Erreur non critique ! Erreur n° %1</translation>
    </message>
    <message>
        <source>The search-service database is not open.</source>
        <comment>IDS_NichtOffen</comment>
        <translation>La base de données des services de recherche n&apos;est pas ouverte.</translation>
    </message>
    <message>
        <source>Exception error during reading</source>
        <comment>IDS_FehlerBeimLesen</comment>
        <translation>Erreur d&apos;exception lors de la lecture</translation>
    </message>
    <message>
        <source>Search engine selection file not found!</source>
        <comment>IDS_AuswahlDateiFehlt</comment>
        <translation>Fichier de sélection des moteurs de recherche introuvable !</translation>
    </message>
    <message>
        <source>Error no. %1<byte value="xd"/><byte value="xd"/>Possible causes for this error: <byte value="xd"/>   - Application has not been closed properly.<byte value="xd"/>   - Database files have been deleted or damaged.<byte value="xd"/>   - Incorrect installation.<byte value="xd"/><byte value="xd"/>Restart your computer and then restart %2.<byte value="xd"/>If this error persists, please contact our technical support!<byte value="xd"/><byte value="xd"/>This application is now being terminated!</source>
        <comment>IDS_DatenbankFehler</comment>
        <translation>Erreur n° %1<byte value="xd"/><byte value="xd"/>Causes possibles de cette erreur : <byte value="xd"/>   - L&apos;application n&apos;a pas été fermée correctement.<byte value="xd"/>   - Des fichiers de la base de données ont été supprimés ou endommagés.<byte value="xd"/>   - Installation incorrecte.<byte value="xd"/><byte value="xd"/>Redémarrez votre ordinateur puis relancez %2.<byte value="xd"/>Si cette erreur persiste, veuillez contacter notre support technique !<byte value="xd"/><byte value="xd"/>L&apos;application va maintenant être fermée !</translation>
    </message>
    <message>
        <source>The number of search engines has changed.<byte value="xd"/><byte value="xd"/>This problem can be solved as follows: <byte value="xd"/>Save the file and load it again.<byte value="xd"/>IMPORTANT: Save with command F i l e | S a v e   a s . . . (NOT: File|Save)!<byte value="xd"/><byte value="xd"/>If this error persists, the SIT file is damaged/invalid.</source>
        <comment>IDS_AnzahlGeaendert</comment>
        <translation>Le nombre de moteurs de recherche a changé.<byte value="xd"/><byte value="xd"/>Ce problème peut être résolu ainsi : <byte value="xd"/>Enregistrez le fichier puis rechargez-le.<byte value="xd"/>IMPORTANT : enregistrez avec la commande F i c h i e r | E n r e g i s t r e r   s o u s . . . (PAS : Fichier|Enregistrer) !<byte value="xd"/><byte value="xd"/>Si cette erreur persiste, le fichier SIT est endommagé/non valide.</translation>
    </message>
    <message>
        <source>Search service not found!</source>
        <comment>IDS_7</comment>
        <translation>Service de recherche introuvable !</translation>
    </message>
</context>
<context>
    <name>TDatenmodulTableStore</name>
    <message>
        <source>The database update brings its own form for search services whose form you taught the submission assistant:<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Keep your forms? Choose No to take those of the update instead.</source>
        <comment>IDS_LearnedReplace</comment>
        <translation>La mise à jour de la base de données apporte son propre formulaire pour des services de recherche dont vous avez appris le formulaire à l’assistant de soumission :<byte value="xd"/>%1<byte value="xd"/><byte value="xd"/>Garder vos formulaires ? Choisissez Non pour prendre plutôt ceux de la mise à jour.</translation>
    </message>
</context>
<context>
    <name>THistoryEdit</name>
    <message>
        <source>Auto-fill</source>
        <translation>Complètement automatique</translation>
    </message>
</context>
<context>
    <name>TLastInfo</name>
    <message>
        <source>Special characters have been found. Do you wish to replace these characters with HTML codes?</source>
        <translation>Des caractères spéciaux ont été trouvés. Voulez-vous les remplacer par des codes HTML ?</translation>
    </message>
    <message>
        <source>To complete the desired process, enter at least one meta tag!</source>
        <translation>Pour effectuer cette opération, saisissez au moins une balise méta !</translation>
    </message>
    <message>
        <source>Empty string - non-critical error no. 881102</source>
        <translation>Chaîne vide - erreur non critique n° 881102</translation>
    </message>
    <message>
        <source>This file has seemingly caused a program error. Please forward the file that has caused this error to</source>
        <translation>Ce fichier semble avoir provoqué une erreur du programme. Veuillez envoyer le fichier qui a causé cette erreur à</translation>
    </message>
    <message>
        <source>. Thank you!</source>
        <translation>. Merci !</translation>
    </message>
    <message>
        <source>The following meta tags are found more than once:</source>
        <translation>Les balises méta suivantes apparaissent plusieurs fois :</translation>
    </message>
    <message>
        <source>Only the first respective meta tag (of several identical ones) has been loaded!</source>
        <translation>Seule la première de plusieurs balises méta identiques a été chargée !</translation>
    </message>
    <message>
        <source>HEAD found, but HEAD does not contain any (correct or mandatory) meta tags to be loaded!</source>
        <translation>HEAD trouvé, mais HEAD ne contient aucune balise méta (correcte ou obligatoire) à charger !</translation>
    </message>
</context>
<context>
    <name>TMetaTagData</name>
    <message>
        <source>File name is empty!</source>
        <translation>Le nom de fichier est vide !</translation>
    </message>
    <message>
        <source>The input %1 is not assigned!</source>
        <translation>Le champ de saisie %1 n&apos;est pas attribué !</translation>
    </message>
</context>
<context>
    <name>TSdKategorien</name>
    <message>
        <source>This field cannot be edited directly. Click the button beside it to make a choice.</source>
        <translation>Ce champ ne peut pas être modifié directement. Cliquez sur le bouton à côté pour faire un choix.</translation>
    </message>
    <message>
        <source>Select a category</source>
        <translation>Sélection d&apos;une catégorie</translation>
    </message>
</context>
<context>
    <name>TSdProjectContainer</name>
    <message>
        <source>The file %1 cannot be opened: %2</source>
        <translation>Impossible d&apos;ouvrir le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be read: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; n&apos;est pas une date et une heure valides</translation>
    </message>
    <message>
        <source>Read beyond end of file</source>
        <translation>Lecture au-delà de la fin du fichier</translation>
    </message>
</context>
<context>
    <name>TfrmAboutBox</name>
    <message>
        <source>About Sendora</source>
        <translation>À propos de Sendora</translation>
    </message>
    <message>
        <source>Sendora! Special Edition</source>
        <translation>Sendora! Special Edition</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Submits your website to search engines and directories, keeps your site details and meta tags, and reports the result of every submission.</source>
        <translation>Inscrit votre site dans les moteurs de recherche et les annuaires, conserve les informations et les balises meta de votre site et rend compte du résultat de chaque inscription.</translation>
    </message>
    <message>
        <source>The version of Sendora and how to reach its maker.</source>
        <translation>La version de Sendora et comment joindre son éditeur.</translation>
    </message>
</context>
<context>
    <name>TfrmAssistent</name>
    <message>
        <source>One-Minute Assistant</source>
        <comment>IDS_Caption</comment>
        <translation>Assistant une minute</translation>
    </message>
    <message>
        <source>Welcome to Sendora!</source>
        <comment>IDS_Willkommen</comment>
        <translation>Bienvenue dans Sendora !</translation>
    </message>
    <message>
        <source>This assistant guides you through the process of entering all required website data needed for successful submission.</source>
        <comment>IDS_Text1a</comment>
        <translation>Cet assistant vous guide dans la saisie de toutes les données du site nécessaires à une inscription réussie.</translation>
    </message>
    <message>
        <source>This assistant enables you to submit your website immediately to all spider search engines (not directories).</source>
        <comment>IDS_Text1b</comment>
        <translation>Cet assistant vous permet d&apos;inscrire immédiatement votre site auprès de tous les moteurs de recherche à robot (pas les annuaires).</translation>
    </message>
    <message>
        <source>Attention: Some search services require more detailed information than is currently entered. Please return to the details form to complete information.</source>
        <comment>IDS_Text1c</comment>
        <translation>Attention : certains services de recherche exigent des informations plus détaillées que celles saisies ici. Veuillez les compléter ensuite dans le formulaire des données du site.</translation>
    </message>
    <message>
        <source>Start automatic submission immediately.</source>
        <comment>IDS_CBStart</comment>
        <translation>Lancer immédiatement l&apos;inscription automatique.</translation>
    </message>
    <message>
        <source>Details of website</source>
        <comment>IDS_Website</comment>
        <translation>Données du site</translation>
    </message>
    <message>
        <source>Enter the details of the website you wish to submit.</source>
        <comment>IDS_Text2</comment>
        <translation>Saisissez les données du site que vous souhaitez inscrire.</translation>
    </message>
    <message>
        <source>&amp;Title:</source>
        <comment>IDS_Titel</comment>
        <translation>&amp;Titre :</translation>
    </message>
    <message>
        <source>&amp;URL:</source>
        <comment>IDS_Url</comment>
        <translation>&amp;URL :</translation>
    </message>
    <message>
        <source>&amp;Description (short):</source>
        <comment>IDS_Beschr</comment>
        <translation>&amp;Description (courte) :</translation>
    </message>
    <message>
        <source>Description (&amp;long):</source>
        <comment>IDS_BeschrLang</comment>
        <translation>Description (&amp;longue) :</translation>
    </message>
    <message>
        <source>Personal details</source>
        <comment>IDS_Person</comment>
        <translation>Données personnelles</translation>
    </message>
    <message>
        <source>Enter your personal details</source>
        <comment>IDS_Text3</comment>
        <translation>Saisissez vos données personnelles</translation>
    </message>
    <message>
        <source>&amp;First name:</source>
        <comment>IDS_Vorname</comment>
        <translation>P&amp;rénom :</translation>
    </message>
    <message>
        <source>&amp;Last name:</source>
        <comment>IDS_Nachname</comment>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Addre&amp;ss:</source>
        <comment>IDS_Strasse</comment>
        <translation>A&amp;dresse :</translation>
    </message>
    <message>
        <source>&amp;Zip/postal code:</source>
        <comment>IDS_Postleitzahl</comment>
        <translation>&amp;Code postal :</translation>
    </message>
    <message>
        <source>&amp;City/town:</source>
        <comment>IDS_Ort</comment>
        <translation>&amp;Ville :</translation>
    </message>
    <message>
        <source>&amp;Email:</source>
        <comment>IDS_EMail</comment>
        <translation>&amp;E-mail :</translation>
    </message>
    <message>
        <source>C&amp;ompany:</source>
        <comment>IDS_Firma</comment>
        <translation>S&amp;ociété :</translation>
    </message>
    <message>
        <source>Ready</source>
        <comment>IDS_Bereit</comment>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Sendora! is ready to start submission.</source>
        <comment>IDS_Text4a</comment>
        <translation>Sendora ! est prêt à lancer l&apos;inscription.</translation>
    </message>
    <message>
        <source>Continue with submission, or return to the website details form to complete your entries (recommended).</source>
        <comment>IDS_Text4b</comment>
        <translation>Poursuivez l&apos;inscription, ou revenez au formulaire des données du site pour compléter vos saisies (recommandé).</translation>
    </message>
    <message>
        <source>If you continue, your website will only be submitted to spider search engines (not directories). Alternatively, you can return to the details form, and complete website details to submit to both, spider search engines and directories. </source>
        <comment>IDS_Text4c</comment>
        <translation>Si vous poursuivez, votre site ne sera inscrit qu&apos;auprès des moteurs de recherche à robot (pas des annuaires). Vous pouvez aussi revenir au formulaire et compléter les données du site pour l&apos;inscrire auprès des moteurs à robot et des annuaires. </translation>
    </message>
    <message>
        <source>You can also submit your website manually to search services that do not support automatic submission. </source>
        <comment>IDS_Text4d</comment>
        <translation>Vous pouvez aussi inscrire votre site manuellement auprès des services de recherche qui ne prennent pas en charge l&apos;inscription automatique. </translation>
    </message>
    <message>
        <source>If you click &quot;Abort&quot; all entered data will be deleted! </source>
        <comment>IDS_Text4e</comment>
        <translation>Si vous cliquez sur « Abandonner », toutes les données saisies seront perdues ! </translation>
    </message>
    <message>
        <source>Start Automatic Submission immediately</source>
        <comment>IDS_RBStart</comment>
        <translation>Lancer immédiatement l&apos;inscription automatique</translation>
    </message>
    <message>
        <source>Save changes and return to main program</source>
        <comment>IDS_RBZurueck</comment>
        <translation>Enregistrer les modifications et revenir au programme principal</translation>
    </message>
    <message>
        <source>&lt; &amp;Previous</source>
        <comment>IDS_Zurueck</comment>
        <translation>&lt; &amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <comment>IDS_Abbrechen</comment>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Finish</source>
        <comment>IDS_Fertig</comment>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_Weiter</comment>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>IDS_BitteWarten</comment>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>Preparing transfer, please wait ...</source>
        <comment>IDS_Vorbereiten</comment>
        <translation>Préparation du transfert, veuillez patienter ...</translation>
    </message>
</context>
<context>
    <name>TfrmAuswertung</name>
    <message>
        <source>Ranking</source>
        <translation>Classement</translation>
    </message>
    <message>
        <source>Here is the evaluation of your website. You can decide whether it is ready for submission or not.</source>
        <translation>Voici l’évaluation de votre site web. Vous pouvez décider s’il est prêt à être soumis ou non.</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Today&apos;s checks were not run.</source>
        <translation>Les vérifications du jour n&apos;ont pas été effectuées.</translation>
    </message>
    <message>
        <source>%1 passed, %2 with a warning, %3 failed.</source>
        <translation>%1 réussies, %2 avec avertissement, %3 échouées.</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>&amp;Classic rating</source>
        <translation>Évaluation &amp;classique</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s checks</source>
        <translation>&amp;Vérifications du jour</translation>
    </message>
    <message>
        <source>Today&apos;s checks: can the page be indexed, will its snippet fit, will it look right when shared. Click a check for its advice.</source>
        <translation>Vérifications du jour : la page peut-elle être indexée, son extrait tient-il, a-t-elle bon aspect une fois partagée ? Cliquez sur une vérification pour lire son conseil.</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>TfrmBrowserAnmeldung</name>
    <message>
        <source>OK (manually)</source>
        <comment>IDS_14</comment>
        <translation>OK (manuellement)</translation>
    </message>
    <message>
        <source>&amp;Do not show this message again</source>
        <comment>IDS_DontAsk</comment>
        <translation>&amp;Ne plus afficher ce message</translation>
    </message>
    <message>
        <source>This field has not been completed in the &apos;Details&apos; section. Clipboard is empty!</source>
        <comment>IDS_8</comment>
        <translation>Ce champ n&apos;a pas été rempli dans la section &apos;Informations&apos;. Le presse-papiers est vide !</translation>
    </message>
    <message>
        <source>Submission assistant</source>
        <comment>IDS_Caption</comment>
        <translation>Assistant de soumission</translation>
    </message>
    <message>
        <source>Submit your website manually to the listed search services.</source>
        <comment>IDS_Beschreibung</comment>
        <translation>Soumettez manuellement votre site web aux services de recherche de la liste.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>IDS_MenuDatei</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;URLs</source>
        <comment>IDS_MenuURLs</comment>
        <translation>&amp;URL</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_MenuHilfe</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Delete URL</source>
        <comment>IDS_aDeleteURL</comment>
        <translation>Supprimer l&apos;URL</translation>
    </message>
    <message>
        <source>Delete|Delete selected search service from list</source>
        <comment>IDS_aDeleteURL_Hint</comment>
        <translation>Supprimer|Supprimer de la liste le service de recherche sélectionné</translation>
    </message>
    <message>
        <source>Load URL list</source>
        <comment>IDS_aLoadList</comment>
        <translation>Charger la liste d&apos;URL</translation>
    </message>
    <message>
        <source>Load list|Load search service list from file</source>
        <comment>IDS_aLoadList_Hint</comment>
        <translation>Charger la liste|Charger la liste des services de recherche depuis un fichier</translation>
    </message>
    <message>
        <source>Save URL list</source>
        <comment>IDS_aSaveList</comment>
        <translation>Enregistrer la liste d&apos;URL</translation>
    </message>
    <message>
        <source>Save list|Save search service list to file</source>
        <comment>IDS_aSaveList_Hint</comment>
        <translation>Enregistrer la liste|Enregistrer la liste des services de recherche dans un fichier</translation>
    </message>
    <message>
        <source>Go to</source>
        <comment>IDS_aNavigate</comment>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Open|Open selected search service in integrated browser</source>
        <comment>IDS_aNavigate_Hint</comment>
        <translation>Ouvrir|Ouvrir le service de recherche sélectionné dans le navigateur intégré</translation>
    </message>
    <message>
        <source>Complete form</source>
        <comment>IDS_aFillSelected</comment>
        <translation>Remplir le formulaire</translation>
    </message>
    <message>
        <source>Complete form|Complete fields of selected form</source>
        <comment>IDS_aFillSelected_Hint</comment>
        <translation>Remplir le formulaire|Remplir les champs du formulaire sélectionné</translation>
    </message>
    <message>
        <source>Transfer</source>
        <comment>IDS_aSubmit</comment>
        <translation>Transférer</translation>
    </message>
    <message>
        <source>Transfer|Transfer selected form</source>
        <comment>IDS_aSubmit_Hint</comment>
        <translation>Transférer|Transférer le formulaire sélectionné</translation>
    </message>
    <message>
        <source>Clear form</source>
        <comment>IDS_aClearForm</comment>
        <translation>Vider le formulaire</translation>
    </message>
    <message>
        <source>Clear form|Clears all fields in selected form</source>
        <comment>IDS_aClearForm_Hint</comment>
        <translation>Vider le formulaire|Vide tous les champs du formulaire sélectionné</translation>
    </message>
    <message>
        <source>Flag as &quot;submitted&quot;</source>
        <comment>IDS_aStatusSetzen</comment>
        <translation>Marquer comme « soumis »</translation>
    </message>
    <message>
        <source>Set flag &quot;submitted&quot;|Sets flag to &quot;submitted&quot;</source>
        <comment>IDS_aStatusSetzen_Hint</comment>
        <translation>Marquer « soumis »|Marque le service comme « soumis »</translation>
    </message>
    <message>
        <source>First entry</source>
        <comment>IDS_aFirst</comment>
        <translation>Première entrée</translation>
    </message>
    <message>
        <source>First entry|Go to first entry</source>
        <comment>IDS_aFirst_Hint</comment>
        <translation>Première entrée|Aller à la première entrée</translation>
    </message>
    <message>
        <source>Previous entry</source>
        <comment>IDS_aPrior</comment>
        <translation>Entrée précédente</translation>
    </message>
    <message>
        <source>Previous entry|Go to previous entry</source>
        <comment>IDS_aPrior_Hint</comment>
        <translation>Entrée précédente|Aller à l&apos;entrée précédente</translation>
    </message>
    <message>
        <source>Next entry</source>
        <comment>IDS_aNext</comment>
        <translation>Entrée suivante</translation>
    </message>
    <message>
        <source>Next entry|Go to next entry</source>
        <comment>IDS_aNext_Hint</comment>
        <translation>Entrée suivante|Aller à l&apos;entrée suivante</translation>
    </message>
    <message>
        <source>Last entry</source>
        <comment>IDS_aLast</comment>
        <translation>Dernière entrée</translation>
    </message>
    <message>
        <source>Last entry|Go to last entry</source>
        <comment>IDS_aLast_Hint</comment>
        <translation>Dernière entrée|Aller à la dernière entrée</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>IDS_aExit</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>IDS_aHelpContent</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>IDS_BackAction</comment>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Back in the browser window</source>
        <comment>IDS_BackAction_Hint</comment>
        <translation>Page précédente dans le navigateur</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>IDS_ForwardAction</comment>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Forward in the browser window</source>
        <comment>IDS_ForwardAction_Hint</comment>
        <translation>Page suivante dans le navigateur</translation>
    </message>
    <message>
        <source>Stop</source>
        <comment>IDS_StopAction</comment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_StopAction_Hint</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>IDS_RefreshAction</comment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh</source>
        <comment>IDS_RefreshAction_Hint</comment>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Show search service when navigating</source>
        <comment>IDS_chkbShowOnNavigate</comment>
        <translation>Afficher le service lors de la navigation</translation>
    </message>
    <message>
        <source>Address:</source>
        <comment>IDS_lblAddress</comment>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Detail fields</source>
        <comment>IDS_gbDetailFields</comment>
        <translation>Informations du site</translation>
    </message>
    <message>
        <source>Title</source>
        <comment>IDS_Detail1</comment>
        <translation>Titre</translation>
    </message>
    <message>
        <source>URL</source>
        <comment>IDS_Detail2</comment>
        <translation>URL</translation>
    </message>
    <message>
        <source>Short Description</source>
        <comment>IDS_Detail3</comment>
        <translation>Description courte</translation>
    </message>
    <message>
        <source>Description</source>
        <comment>IDS_Detail4</comment>
        <translation>Description</translation>
    </message>
    <message>
        <source>Keywords</source>
        <comment>IDS_Detail5</comment>
        <translation>Mots clés</translation>
    </message>
    <message>
        <source>First name</source>
        <comment>IDS_Detail6</comment>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Last name</source>
        <comment>IDS_Detail7</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Webmaster&apos;s email</source>
        <comment>IDS_Detail8</comment>
        <translation>E-mail du webmaster</translation>
    </message>
    <message>
        <source>General email</source>
        <comment>IDS_Detail9</comment>
        <translation>E-mail général</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>IDS_Detail10</comment>
        <translation>Société</translation>
    </message>
    <message>
        <source>Zip/postal code</source>
        <comment>IDS_Detail11</comment>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>City/town</source>
        <comment>IDS_Detail12</comment>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Address</source>
        <comment>IDS_Detail13</comment>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Telephone</source>
        <comment>IDS_Detail14</comment>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Fax</source>
        <comment>IDS_Detail15</comment>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Submitted: %1 of %2</source>
        <comment>IDS_9</comment>
        <translation>Soumis : %1 sur %2</translation>
    </message>
    <message>
        <source>(empty)</source>
        <comment>IDS_15</comment>
        <translation>(vide)</translation>
    </message>
    <message>
        <source>The requested page was not loaded!</source>
        <comment>IDS_10</comment>
        <translation>La page demandée n&apos;a pas été chargée !</translation>
    </message>
    <message>
        <source>Delete all entries in the form fields?</source>
        <comment>IDS_3</comment>
        <translation>Effacer toutes les saisies des champs du formulaire ?</translation>
    </message>
    <message>
        <source>No search service selected!</source>
        <comment>IDS_5</comment>
        <translation>Aucun service de recherche sélectionné !</translation>
    </message>
    <message>
        <source>No search services in database!</source>
        <comment>IDS_6</comment>
        <translation>Aucun service de recherche dans la base de données !</translation>
    </message>
    <message>
        <source>Search service not found!</source>
        <comment>IDS_7</comment>
        <translation>Service de recherche introuvable !</translation>
    </message>
    <message>
        <source>Remove selected URL from list?</source>
        <comment>IDS_1</comment>
        <translation>Retirer de la liste l&apos;URL sélectionnée ?</translation>
    </message>
    <message>
        <source>Select file name to save URL list</source>
        <comment>IDS_SaveDialog</comment>
        <translation>Choisir le nom du fichier où enregistrer la liste d&apos;URL</translation>
    </message>
    <message>
        <source>The list could not be saved to %1:<byte value="xd"/>%2</source>
        <comment>IDS_SaveError</comment>
        <translation>Impossible d&apos;enregistrer la liste dans %1 :<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Select file with URL list</source>
        <comment>IDS_LoadDialog</comment>
        <translation>Choisir le fichier de la liste d&apos;URL</translation>
    </message>
    <message>
        <source>The list could not be read from %1:<byte value="xd"/>%2</source>
        <comment>IDS_LoadError</comment>
        <translation>Impossible de lire la liste depuis %1 :<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>The built-in browser could not be started:</source>
        <comment>IDS_KeinBrowser</comment>
        <translation>Impossible de démarrer le navigateur intégré :</translation>
    </message>
    <message>
        <source>The command runs as soon as the page has loaded.</source>
        <comment>IDS_Wartet</comment>
        <translation>La commande s’exécute dès que la page est chargée.</translation>
    </message>
    <message>
        <source>Remember this form</source>
        <comment>IDS_aRememberForm</comment>
        <translation>Mémoriser ce formulaire</translation>
    </message>
    <message>
        <source>Remember this form|Store which detail goes into which field of this form for the selected search service</source>
        <comment>IDS_aRememberForm_Hint</comment>
        <translation>Mémoriser ce formulaire|Enregistrer pour le service de recherche sélectionné quelle donnée va dans quel champ de ce formulaire</translation>
    </message>
    <message>
        <source>Filled fields:</source>
        <comment>IDS_lblFilled</comment>
        <translation>Champs remplis :</translation>
    </message>
    <message>
        <source>Detail</source>
        <comment>IDS_FilledDetail</comment>
        <translation>Donnée</translation>
    </message>
    <message>
        <source>Field of the page</source>
        <comment>IDS_FilledField</comment>
        <translation>Champ de la page</translation>
    </message>
    <message>
        <source>The page&apos;s own checks refused the form: a required field is empty or not valid.</source>
        <comment>IDS_FormInvalid</comment>
        <translation>Les contrôles de la page ont refusé le formulaire : un champ obligatoire est vide ou non valide.</translation>
    </message>
    <message>
        <source>The page&apos;s forms could not be read.</source>
        <comment>IDS_FormUnreadable</comment>
        <translation>Les formulaires de la page n’ont pas pu être lus.</translation>
    </message>
    <message>
        <source>No submission form was recognised on this page.</source>
        <comment>IDS_NoFormFound</comment>
        <translation>Aucun formulaire d’inscription n’a été reconnu sur cette page.</translation>
    </message>
    <message numerus="yes">
        <source>%n field(s) filled in the recognised form; the list shows which detail went where.</source>
        <comment>IDS_FormFilled</comment>
        <translation>
            <numerusform>%n champ rempli dans le formulaire reconnu ; la liste montre quelle donnée est allée où.</numerusform>
            <numerusform>%n champs remplis dans le formulaire reconnu ; la liste montre quelle donnée est allée où.</numerusform>
        </translation>
    </message>
    <message>
        <source>(no name)</source>
        <comment>IDS_NoName</comment>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>No field of this form holds a detail of the site: there is nothing to remember.</source>
        <comment>IDS_NothingToRemember</comment>
        <translation>Aucun champ de ce formulaire ne contient une donnée du site : il n’y a rien à mémoriser.</translation>
    </message>
    <message numerus="yes">
        <source>The form was remembered with %n field(s).</source>
        <comment>IDS_FormRemembered</comment>
        <translation>
            <numerusform>Le formulaire a été mémorisé avec %n champ.</numerusform>
            <numerusform>Le formulaire a été mémorisé avec %n champs.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfrmDetailErklaerung</name>
    <message>
        <source>Click here to view more information on this topic.</source>
        <translation>Cliquez ici pour en savoir plus sur ce sujet.</translation>
    </message>
    <message>
        <source>Do not show this hint anymore</source>
        <translation>Ne plus afficher ce conseil</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>TfrmDetailsZumSuchdienst</name>
    <message>
        <source>Spider search engine</source>
        <comment>IDS_Spider</comment>
        <translation>Moteur de recherche (robot)</translation>
    </message>
    <message>
        <source>Directory</source>
        <comment>IDS_Verzeichnis</comment>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>Other</source>
        <comment>IDS_Andere</comment>
        <translation>Autre</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>IDS_Unbekannt</comment>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Only manual submission</source>
        <comment>IDS_NurManuell</comment>
        <translation>Inscription manuelle uniquement</translation>
    </message>
    <message>
        <source>Yes</source>
        <comment>IDS_Ja</comment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Yes, this search service charges a fee</source>
        <comment>IDS_Kostenpflichtig</comment>
        <translation>Oui, ce service de recherche est payant</translation>
    </message>
    <message>
        <source>No, registration is free of charge</source>
        <comment>IDS_Kostenlos</comment>
        <translation>Non, l&apos;inscription est gratuite</translation>
    </message>
    <message>
        <source>New or not very important search service</source>
        <comment>IDS_Bewertung0</comment>
        <translation>Service de recherche nouveau ou peu important</translation>
    </message>
    <message>
        <source>Small search service</source>
        <comment>IDS_Bewertung1</comment>
        <translation>Petit service de recherche</translation>
    </message>
    <message>
        <source>Important search service</source>
        <comment>IDS_Bewertung2</comment>
        <translation>Service de recherche important</translation>
    </message>
    <message>
        <source>Highly important search service</source>
        <comment>IDS_Bewertung3</comment>
        <translation>Service de recherche très important</translation>
    </message>
    <message>
        <source>Top search service</source>
        <comment>IDS_Bewertung4</comment>
        <translation>Service de recherche de premier plan</translation>
    </message>
    <message>
        <source>Search service not yet rated</source>
        <comment>IDS_BewertungKeine</comment>
        <translation>Service de recherche pas encore évalué</translation>
    </message>
    <message>
        <source>Up to %1 weeks</source>
        <comment>IDS_Wochen</comment>
        <translation>Jusqu&apos;à %1 semaines</translation>
    </message>
    <message>
        <source>%1 days</source>
        <comment>IDS_Tage</comment>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Varies (generally several weeks)</source>
        <comment>IDS_MehrereWochen</comment>
        <translation>Variable (généralement plusieurs semaines)</translation>
    </message>
    <message>
        <source>Varies (generally several days)</source>
        <comment>IDS_MehrereTage</comment>
        <translation>Variable (généralement plusieurs jours)</translation>
    </message>
    <message>
        <source>Website last submitted to this search service on %1</source>
        <comment>IDS_Zuletzt</comment>
        <translation>Site web soumis à ce service de recherche pour la dernière fois le %1</translation>
    </message>
    <message>
        <source>You have not yet submitted your current website to this search service</source>
        <comment>IDS_NochNicht</comment>
        <translation>Vous n&apos;avez pas encore soumis votre site web actuel à ce service de recherche</translation>
    </message>
    <message>
        <source>&lt;Information not available&gt;</source>
        <comment>IDS_KeineAngabe</comment>
        <translation>&lt;Information non disponible&gt;</translation>
    </message>
    <message>
        <source>Go to start page of </source>
        <comment>IDS_StartSeite</comment>
        <translation>Aller à la page d&apos;accueil de </translation>
    </message>
    <message>
        <source>Go to &apos;Submit URL&apos; page of </source>
        <comment>IDS_AnmeldeSeite</comment>
        <translation>Aller à la page &apos;Soumettre une URL&apos; de </translation>
    </message>
    <message>
        <source>Search service details</source>
        <comment>IDS_Caption</comment>
        <translation>Détails du service de recherche</translation>
    </message>
    <message>
        <source>Country:</source>
        <comment>IDS_Land</comment>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Category:</source>
        <comment>IDS_Kategorie</comment>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>Automatic submission:</source>
        <comment>IDS_Automatisch</comment>
        <translation>Soumission automatique :</translation>
    </message>
    <message>
        <source>Fee charged:</source>
        <comment>IDS_Kosten</comment>
        <translation>Payant :</translation>
    </message>
    <message>
        <source>Ranking:</source>
        <comment>IDS_Bewertung</comment>
        <translation>Évaluation :</translation>
    </message>
    <message>
        <source>Delay time for registration:</source>
        <comment>IDS_Wartezeit</comment>
        <translation>Délai d&apos;inscription :</translation>
    </message>
    <message>
        <source>Last submission:</source>
        <comment>IDS_Zuletzt</comment>
        <translation>Dernière soumission :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <comment>IDS_Bemerkung</comment>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>IDS_OK</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_Hilfe</comment>
        <translation>A&amp;ide</translation>
    </message>
</context>
<context>
    <name>TfrmEnginesExport</name>
    <message>
        <source>Search engines</source>
        <comment>IDS_Suchmaschinen</comment>
        <translation>Moteurs de recherche</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <comment>IDS_Schreibfehler</comment>
        <translation>Le fichier %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>IDS_Caption</comment>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>&amp;Target file</source>
        <comment>IDS_Ziel</comment>
        <translation>Fichier &amp;cible</translation>
    </message>
    <message>
        <source>Export</source>
        <comment>IDS_Export</comment>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>All &amp;search services</source>
        <comment>IDS_Alle</comment>
        <translation>&amp;Tous les services de recherche</translation>
    </message>
    <message>
        <source>&amp;Only selected search services</source>
        <comment>IDS_NurAusgewaehlte</comment>
        <translation>&amp;Seulement les services sélectionnés</translation>
    </message>
    <message>
        <source>Generates a list of all search services included in Sendora!</source>
        <comment>IDS_Info</comment>
        <translation>Crée une liste de tous les services de recherche contenus dans Sendora !</translation>
    </message>
    <message>
        <source>HTML files|*.html;*.htm|All files|*.*</source>
        <comment>IDS_Filter</comment>
        <translation>Fichiers HTML|*.html;*.htm|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>IDS_Bitte</comment>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>Search services have been exported to file %1</source>
        <comment>IDS_Exportiert</comment>
        <translation>Les services de recherche ont été exportés dans le fichier %1.</translation>
    </message>
    <message>
        <source>Would you like to view the file now?</source>
        <comment>IDS_Anzeigen</comment>
        <translation>Voulez-vous afficher le fichier maintenant ?</translation>
    </message>
    <message>
        <source>St&amp;art</source>
        <comment>IDS_Start</comment>
        <translation>Déma&amp;rrer</translation>
    </message>
</context>
<context>
    <name>TfrmFetchURL</name>
    <message>
        <source>Retrieve data</source>
        <translation>Récupérer les données</translation>
    </message>
    <message>
        <source>Please wait. The data is being retrieved</source>
        <translation>Veuillez patienter. Les données sont en cours de récupération</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TfrmFilterDlg</name>
    <message>
        <source>Apply filter</source>
        <comment>IDS_Caption</comment>
        <translation>Définir le filtre</translation>
    </message>
    <message>
        <source>Click here to activate country filter</source>
        <comment>IDS_Hint</comment>
        <translation>Cliquez ici pour activer le filtre par pays</translation>
    </message>
    <message>
        <source>Types</source>
        <comment>IDS_Typen</comment>
        <translation>Types</translation>
    </message>
    <message>
        <source>Select a category.</source>
        <comment>IDS_HintTypen</comment>
        <translation>Choisissez une catégorie.</translation>
    </message>
    <message>
        <source>Country filter</source>
        <comment>IDS_Laenderfilter</comment>
        <translation>Filtre par pays</translation>
    </message>
    <message>
        <source>Other filters</source>
        <comment>IDS_Andere</comment>
        <translation>Autres filtres</translation>
    </message>
    <message>
        <source>&amp;Directories</source>
        <comment>IDS_Verzeichnisse</comment>
        <translation>&amp;Répertoires</translation>
    </message>
    <message>
        <source>&amp;Search engines</source>
        <comment>IDS_Suchmaschinen</comment>
        <translation>&amp;Moteurs de recherche</translation>
    </message>
    <message>
        <source>O&amp;nly search engines to which your website has not yet been (successfully) submitted.</source>
        <comment>IDS_NurFehlerhafte</comment>
        <translation>&amp;Seulement les services auxquels votre site n&apos;a pas encore été soumis (avec succès).</translation>
    </message>
    <message>
        <source>Only search engines to which you have submitted &amp;before</source>
        <comment>IDS_AbDatum</comment>
        <translation>Seulement les services auxquels vous avez soumis votre site au&amp;paravant</translation>
    </message>
    <message>
        <source>Check box to activate country filter</source>
        <comment>IDS_HintLaender</comment>
        <translation>Cochez la case pour activer le filtre par pays</translation>
    </message>
    <message>
        <source>Click a flag to select country.</source>
        <comment>IDS_HintFlagge</comment>
        <translation>Cliquez sur un drapeau pour choisir un pays.</translation>
    </message>
    <message>
        <source>Spider search engines (also known as crawlers), e.g. Altavista, Infoseek, etc. Websites are generally registered within a few days.</source>
        <comment>IDS_ErklSpider</comment>
        <translation>Moteurs de recherche à robots (aussi appelés crawlers), par ex. Altavista, Infoseek, etc. Les sites sont en général enregistrés en quelques jours.</translation>
    </message>
    <message>
        <source>Directories, e.g. Yahoo, Web.de, etc. It may take several weeks until your website is registered (strict criteria might apply).</source>
        <comment>IDS_ErklVerzeichnis</comment>
        <translation>Répertoires, par ex. Yahoo, Web.de, etc. L&apos;enregistrement de votre site peut prendre plusieurs semaines (des critères stricts peuvent s&apos;appliquer).</translation>
    </message>
    <message>
        <source>All other promotion services, e.g. recommendation lists, website launch services, etc.</source>
        <comment>IDS_ErklSonstige</comment>
        <translation>Tous les autres services de promotion, par ex. listes de recommandations, services de lancement de sites, etc.</translation>
    </message>
    <message>
        <source>was registered</source>
        <comment>IDS_Registriert</comment>
        <translation>a été soumis</translation>
    </message>
    <message>
        <source>Allows you to filter specific search services.</source>
        <comment>IDS_Info</comment>
        <translation>Permet de filtrer certains services de recherche.</translation>
    </message>
    <message>
        <source>Filter activated</source>
        <comment>IDS_FilterAktiv</comment>
        <translation>Filtre activé</translation>
    </message>
    <message>
        <source>No filter</source>
        <comment>IDS_KeinFilter</comment>
        <translation>Aucun filtre</translation>
    </message>
    <message>
        <source>Number of matching records: %1 (%2 manual, %3 automatic)</source>
        <comment>IDS_Anzahl</comment>
        <translation>Nombre d&apos;enregistrements correspondants : %1 (%2 manuels, %3 automatiques)</translation>
    </message>
    <message>
        <source>O&amp;ther</source>
        <comment>IDS_Sonstige</comment>
        <translation>Au&amp;tres</translation>
    </message>
    <message>
        <source>Only top &amp;100 search engines and directories</source>
        <comment>IDS_Top100</comment>
        <translation>Seulement le top &amp;100 des moteurs et répertoires</translation>
    </message>
    <message>
        <source>Co&amp;untry filter (check this box to select countries)</source>
        <comment>IDS_Laender</comment>
        <translation>&amp;Filtre par pays (cochez cette case pour choisir des pays)</translation>
    </message>
</context>
<context>
    <name>TfrmHauptFormular</name>
    <message>
        <source>Sendora! Special Edition - %1</source>
        <comment>IDS_Caption</comment>
        <translation>Sendora! Special Edition - %1</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <comment>IDS_MnuSprache</comment>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <comment>IDS_MnuEnglisch</comment>
        <translation>A&amp;nglais</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <comment>IDS_MnuDeutsch</comment>
        <translation>&amp;Allemand</translation>
    </message>
    <message>
        <source>&amp;French</source>
        <comment>IDS_MnuFranzoesisch</comment>
        <translation>&amp;Français</translation>
    </message>
    <message>
        <source>Would you like to save file %1 now?</source>
        <comment>IDS_DateiSpeichern</comment>
        <translation>Voulez-vous enregistrer le fichier %1 maintenant ?</translation>
    </message>
    <message>
        <source>Would you like to save current form data?</source>
        <comment>IDS_FormularSpeichern</comment>
        <translation>Voulez-vous enregistrer les données actuelles du formulaire ?</translation>
    </message>
    <message>
        <source>Would you like to save the current form data now?</source>
        <comment>IDS_FormularJetztSpeichern</comment>
        <translation>Voulez-vous enregistrer maintenant les données actuelles du formulaire ?</translation>
    </message>
    <message>
        <source>Would you like to exit the program now?</source>
        <comment>IDS_ProgrammBeenden</comment>
        <translation>Voulez-vous quitter le programme maintenant ?</translation>
    </message>
    <message>
        <source>Error while loading file %1</source>
        <comment>IDS_FehlerBeimLaden</comment>
        <translation>Erreur lors du chargement du fichier %1</translation>
    </message>
    <message>
        <source>Exception while reading</source>
        <comment>IDS_AusnahmeBeimLesen</comment>
        <translation>Exception lors de la lecture</translation>
    </message>
    <message>
        <source>The file %1 is incomplete: it ends inside a project. What could be read has been loaded. Check the project before you save it.</source>
        <comment>IDS_DateiUnvollstaendig</comment>
        <translation>Le fichier %1 est incomplet : il se termine au milieu d&apos;un projet. Ce qui a pu être lu a été chargé. Vérifiez le projet avant de l&apos;enregistrer.</translation>
    </message>
    <message>
        <source>A project with unsaved changes was recovered when the program was ended last time (%1). Would you like to open it? If not, the recovered copy is deleted.</source>
        <comment>IDS_ProjektWiederhergestellt</comment>
        <translation>Un projet contenant des modifications non enregistrées a été récupéré lors de la dernière fermeture du programme (%1). Voulez-vous l&apos;ouvrir ? Sinon, la copie récupérée sera supprimée.</translation>
    </message>
    <message>
        <source>File %1 has been saved.</source>
        <comment>IDS_DateiGespeichert</comment>
        <translation>Le fichier %1 a été enregistré.</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>IDS_BitteWarten</comment>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>Loading file, please wait ...</source>
        <comment>IDS_DateiLaden</comment>
        <translation>Chargement du fichier, veuillez patienter ...</translation>
    </message>
    <message>
        <source>Saving data, please wait ...</source>
        <comment>IDS_DatenSpeichern</comment>
        <translation>Enregistrement des données, veuillez patienter ...</translation>
    </message>
    <message>
        <source>Load details file</source>
        <comment>IDS_OeffnenTitel</comment>
        <translation>Charger un fichier d&apos;informations</translation>
    </message>
    <message>
        <source>Site details files|*.sit|All files|*.*</source>
        <comment>IDS_DateiFilter</comment>
        <translation>Fichiers d&apos;informations du site|*.sit|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Saving details file</source>
        <comment>IDS_SpeichernTitel</comment>
        <translation>Enregistrer le fichier d&apos;informations</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <comment>IDS_MnuDatei</comment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>IDS_MnuNeu</comment>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <comment>IDS_MnuOeffnen</comment>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>IDS_MnuSpeichern</comment>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as ...</source>
        <comment>IDS_MnuSpeichernUnter</comment>
        <translation>Enregistrer &amp;sous ...</translation>
    </message>
    <message>
        <source>&amp;Update Manager</source>
        <comment>IDS_MnuUpdateManager</comment>
        <translation>&amp;Gestionnaire de mises à jour</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>IDS_MnuBeenden</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Start a new, untitled project</source>
        <comment>IDS_HintNeu</comment>
        <translation>Commencer un nouveau projet sans titre</translation>
    </message>
    <message>
        <source>Open a details file</source>
        <comment>IDS_HintOeffnen</comment>
        <translation>Ouvrir un fichier d&apos;informations</translation>
    </message>
    <message>
        <source>Save the current project</source>
        <comment>IDS_HintSpeichern</comment>
        <translation>Enregistrer le projet actuel</translation>
    </message>
    <message>
        <source>Save the current project under a new name</source>
        <comment>IDS_HintSpeichernUnter</comment>
        <translation>Enregistrer le projet actuel sous un nouveau nom</translation>
    </message>
    <message>
        <source>Exit the program</source>
        <comment>IDS_HintBeenden</comment>
        <translation>Quitter le programme</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <comment>IDS_MnuExtras</comment>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>Open &amp;One-Minute Assistant</source>
        <comment>IDS_MnuAssistent</comment>
        <translation>Ouvrir l&apos;assistant &amp;une minute</translation>
    </message>
    <message>
        <source>Export &amp;search services</source>
        <comment>IDS_MnuExport</comment>
        <translation>Exporter les &amp;services de recherche</translation>
    </message>
    <message>
        <source>&amp;Program options</source>
        <comment>IDS_MnuOptionen</comment>
        <translation>Options du &amp;programme</translation>
    </message>
    <message>
        <source>&amp;Go to</source>
        <comment>IDS_MnuGeheZu</comment>
        <translation>&amp;Aller à</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <comment>IDS_MnuDetails</comment>
        <translation>&amp;Informations</translation>
    </message>
    <message>
        <source>&amp;Meta Tag Generator</source>
        <comment>IDS_MnuMetaTags</comment>
        <translation>Générateur de balises &amp;meta</translation>
    </message>
    <message>
        <source>&amp;Automatic Submission</source>
        <comment>IDS_MnuAutomatisch</comment>
        <translation>Inscription &amp;automatique</translation>
    </message>
    <message>
        <source>Manual Submission</source>
        <comment>IDS_MnuManuell</comment>
        <translation>Inscription manuelle</translation>
    </message>
    <message>
        <source>&amp;Status Report</source>
        <comment>IDS_MnuStatus</comment>
        <translation>&amp;Rapport d&apos;état</translation>
    </message>
    <message>
        <source>Hel&amp;p</source>
        <comment>IDS_MnuHilfe</comment>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>IDS_MnuInhalt</comment>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>&amp;Questions and problems</source>
        <comment>IDS_MnuFragen</comment>
        <translation>&amp;Questions et problèmes</translation>
    </message>
    <message>
        <source>S&amp;upport forum</source>
        <comment>IDS_MnuForum</comment>
        <translation>Forum d&apos;assis&amp;tance</translation>
    </message>
    <message>
        <source>Tips and &amp;hints</source>
        <comment>IDS_MnuTipps</comment>
        <translation>Astuces et &amp;conseils</translation>
    </message>
    <message>
        <source>10 &amp;important hints</source>
        <comment>IDS_MnuWichtigeHinweise</comment>
        <translation>10 conseils &amp;importants</translation>
    </message>
    <message>
        <source>New &amp;search service</source>
        <comment>IDS_MnuNeuerSuchdienst</comment>
        <translation>Nouveau service de &amp;recherche</translation>
    </message>
    <message>
        <source>&amp;Tip of the day</source>
        <comment>IDS_MnuTippDesTages</comment>
        <translation>&amp;Astuce du jour</translation>
    </message>
    <message>
        <source>A&amp;bout ...</source>
        <comment>IDS_MnuInfo</comment>
        <translation>À &amp;propos ...</translation>
    </message>
    <message>
        <source>Pri&amp;nt</source>
        <comment>IDS_BtnDrucken</comment>
        <translation>Impri&amp;mer</translation>
    </message>
    <message>
        <source>&amp;RTF report</source>
        <comment>IDS_BtnRTF</comment>
        <translation>Rapport &amp;RTF</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_BtnHilfe</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Enter website details. Details are divided in four sections: WEBSITE, PERSON, WEBMASTER and COMPANY</source>
        <comment>IDS_StatusKenndaten</comment>
        <translation>Saisissez les informations du site. Elles sont réparties en quatre sections : SITE WEB, PERSONNE, WEBMESTRE et ENTREPRISE</translation>
    </message>
    <message>
        <source>Enter website details. Details are divided into four sections: WEBSITE, PERSON, WEBMASTER and COMPANY</source>
        <comment>IDS_InfoKenndaten</comment>
        <translation>Saisissez les informations du site. Elles sont réparties en quatre sections : SITE WEB, PERSONNE, WEBMESTRE et ENTREPRISE</translation>
    </message>
    <message>
        <source>Generate or import meta tags that can be pasted into HTML files.</source>
        <comment>IDS_StatusMetaTags</comment>
        <translation>Générez ou importez des balises meta à insérer dans vos fichiers HTML.</translation>
    </message>
    <message>
        <source>Displayed search services support automatic submission.</source>
        <comment>IDS_StatusAutomatisch</comment>
        <translation>Les services de recherche affichés acceptent l&apos;inscription automatique.</translation>
    </message>
    <message>
        <source>Your website can be submitted to the displayed search services with the Submission assistant.</source>
        <comment>IDS_StatusManuell</comment>
        <translation>Vous pouvez inscrire votre site dans les services de recherche affichés avec l&apos;assistant d&apos;inscription.</translation>
    </message>
    <message>
        <source>View and print status of your last submission.</source>
        <comment>IDS_StatusStatus</comment>
        <translation>Affichez et imprimez l&apos;état de votre dernière inscription.</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>IDS_500</comment>
        <translation>Nbre</translation>
    </message>
    <message>
        <source>Welcome to Sendora!</source>
        <comment>IDS_Willkommen</comment>
        <translation>Bienvenue dans Sendora !</translation>
    </message>
    <message>
        <source>Tutori&amp;al</source>
        <comment>IDS_MnuTutorial</comment>
        <translation>Didacticie&amp;l</translation>
    </message>
    <message>
        <source>&amp;IndexNow</source>
        <comment>IDS_MnuIndexNow</comment>
        <translation>&amp;IndexNow</translation>
    </message>
    <message>
        <source>New versions available! Would you like to start Update Manager now (recommended)?</source>
        <comment>IDS_NeueVersionen</comment>
        <translation>Nouvelles versions disponibles ! Voulez-vous lancer le gestionnaire de mises à jour maintenant (recommandé) ?</translation>
    </message>
    <message>
        <source>&amp;Pages of the site</source>
        <translation>&amp;Pages du site</translation>
    </message>
</context>
<context>
    <name>TfrmHistEdit</name>
    <message>
        <source>Auto-fill</source>
        <translation>Complètement automatique</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Delete content of Auto-fill?</source>
        <translation>Supprimer le contenu du complètement automatique ?</translation>
    </message>
    <message>
        <source>Entry already exists!</source>
        <translation>Cette entrée existe déjà !</translation>
    </message>
</context>
<context>
    <name>TfrmIndexNow</name>
    <message>
        <source>A key location needs a key.</source>
        <translation>Un emplacement de clé suppose une clé.</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>This host has no key yet: generate one, or enter the key you already publish.</source>
        <translation>Cet hôte n’a pas encore de clé : générez-en une, ou saisissez la clé que vous publiez déjà.</translation>
    </message>
    <message>
        <source>Publish a plain text file at this address that holds only the key, %1, without a line break, a BOM or HTML.</source>
        <translation>Publiez à cette adresse un fichier texte brut qui ne contient que la clé %1, sans saut de ligne, BOM ni HTML.</translation>
    </message>
    <message>
        <source>Replace the key of %1? The key file published for the old key then no longer counts.</source>
        <translation>Remplacer la clé de %1 ? Le fichier de clé publié pour l’ancienne clé ne compte alors plus.</translation>
    </message>
    <message>
        <source>Folder for the key file %1</source>
        <translation>Dossier pour le fichier de clé %1</translation>
    </message>
    <message>
        <source>The key file %1 cannot be written: %2</source>
        <translation>Le fichier de clé %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Saved as %1. Upload it so that it is found at %2.</source>
        <translation>Enregistré sous %1. Téléversez-le pour qu’il se trouve à l’adresse %2.</translation>
    </message>
    <message>
        <source>Fetching %1 ...</source>
        <translation>Récupération de %1 ...</translation>
    </message>
    <message>
        <source>All is well: %1 holds exactly the key.</source>
        <translation>Tout va bien : %1 contient exactement la clé.</translation>
    </message>
    <message>
        <source>The key file can be used, but note:</source>
        <translation>Le fichier de clé est utilisable, mais notez :</translation>
    </message>
    <message>
        <source>The key file does not work yet. Engines answer 403 until these problems are solved:</source>
        <translation>Le fichier de clé ne fonctionne pas encore. Les moteurs répondent 403 tant que ces problèmes ne sont pas résolus :</translation>
    </message>
    <message>
        <source>The key cannot be stored: %1</source>
        <translation>La clé ne peut pas être enregistrée : %1</translation>
    </message>
    <message>
        <source>The settings file cannot be written: %1</source>
        <translation>Le fichier des réglages ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>IndexNow</source>
        <translation>IndexNow</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Hôte :</translation>
    </message>
    <message>
        <source>The project&apos;s website address has no host name. Enter the full address of your website (for example https://www.example.com/) in the project details first: IndexNow keys belong to a host.</source>
        <translation>L’adresse du site du projet ne contient pas de nom d’hôte. Saisissez d’abord l’adresse complète de votre site (par exemple https://www.example.com/) dans les détails du projet : les clés IndexNow appartiennent à un hôte.</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Clé :</translation>
    </message>
    <message>
        <source>&amp;Generate</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>A new key of 32 hexadecimal characters from the system&apos;s secure random source</source>
        <translation>Une nouvelle clé de 32 caractères hexadécimaux tirée de la source aléatoire sûre du système</translation>
    </message>
    <message>
        <source>Key &amp;location:</source>
        <translation>&amp;Emplacement de la clé :</translation>
    </message>
    <message>
        <source>optional: only for a key file other than /KEY.txt</source>
        <translation>facultatif : seulement pour un fichier autre que /KEY.txt</translation>
    </message>
    <message>
        <source>Publish:</source>
        <translation>Publier :</translation>
    </message>
    <message>
        <source>&amp;Save key file ...</source>
        <translation>Enregistrer le &amp;fichier ...</translation>
    </message>
    <message>
        <source>&amp;Verify</source>
        <translation>&amp;Vérifier</translation>
    </message>
    <message>
        <source>Fetches the published key file and checks it</source>
        <translation>Récupère le fichier de clé publié et le vérifie</translation>
    </message>
    <message>
        <source>&amp;Pages of the site ...</source>
        <translation>&amp;Pages du site ...</translation>
    </message>
    <message>
        <source>The site&apos;s pages from its sitemaps, and what was sent about each</source>
        <translation>Les pages du site d’après ses sitemaps, et ce qui a été envoyé pour chacune</translation>
    </message>
</context>
<context>
    <name>TfrmInfoFenster</name>
    <message>
        <source>Welcome to Sendora! This window contains useful tips and hints</source>
        <translation>Bienvenue dans Sendora ! Cette fenêtre contient des astuces et des conseils utiles</translation>
    </message>
    <message>
        <source>Close the info window</source>
        <translation>Fermer la fenêtre d&apos;information</translation>
    </message>
</context>
<context>
    <name>TfrmKategorieAuswahl</name>
    <message>
        <source>Select a category</source>
        <translation>Sélection d&apos;une catégorie</translation>
    </message>
    <message>
        <source>Select the category that describes your website best.</source>
        <translation>Choisissez la catégorie qui décrit le mieux votre site web.</translation>
    </message>
    <message>
        <source>&amp;Quick search:</source>
        <translation>&amp;Recherche rapide :</translation>
    </message>
    <message>
        <source>Display category</source>
        <translation>Afficher les catégories</translation>
    </message>
    <message>
        <source>&amp;Filter</source>
        <translation>&amp;Filtrer</translation>
    </message>
</context>
<context>
    <name>TfrmKenndaten</name>
    <message>
        <source>Enter website&apos;s URL in field &apos;URL&apos; and click &apos;Check URL&apos; again!</source>
        <translation>Saisissez l&apos;URL du site web dans le champ &apos;URL&apos; et cliquez à nouveau sur &apos;Vérifier l&apos;URL&apos; !</translation>
    </message>
    <message>
        <source>Data could not be retrieved!</source>
        <translation>Les données n&apos;ont pas pu être récupérées !</translation>
    </message>
    <message>
        <source>Error code: %1 (%2).</source>
        <translation>Code d&apos;erreur : %1 (%2).</translation>
    </message>
    <message>
        <source>Enter details of website you wish to submit.</source>
        <comment>IDS_1</comment>
        <translation>Saisissez les données du site Web que vous souhaitez soumettre.</translation>
    </message>
    <message>
        <source>Enter your personal details. If you prefer to keep certain information private, enter &apos;---&apos; in the respective field.</source>
        <comment>IDS_2</comment>
        <translation>Saisissez vos données personnelles. Si vous préférez garder certaines informations privées, saisissez &apos;---&apos; dans le champ correspondant.</translation>
    </message>
    <message>
        <source>Enter webmaster&apos;s details. If you prefer to keep certain information private, enter &apos;-&apos; in the respective field.</source>
        <comment>IDS_3</comment>
        <translation>Saisissez les données du webmaster. Si vous préférez garder certaines informations privées, saisissez &apos;-&apos; dans le champ correspondant.</translation>
    </message>
    <message>
        <source>Enter company details. If you prefer to keep certain information private, enter &apos;---&apos; in the respective field.</source>
        <comment>IDS_4</comment>
        <translation>Saisissez les données de la société. Si vous préférez garder certaines informations privées, saisissez &apos;---&apos; dans le champ correspondant.</translation>
    </message>
    <message>
        <source>Title must be short, WITHOUT superlatives, and should contain your company name!</source>
        <comment>IDS_29</comment>
        <translation>Le titre doit être court, SANS superlatifs, et devrait contenir le nom de votre société !</translation>
    </message>
    <message>
        <source>Enter complete URL (e.g. %1).</source>
        <comment>IDS_31</comment>
        <translation>Saisissez l&apos;URL complète (p. ex. %1).</translation>
    </message>
    <message>
        <source>Enter a short description (without superlatives!) of your website (max. 60 characters).</source>
        <comment>IDS_33</comment>
        <translation>Saisissez une courte description (sans superlatifs !) de votre site Web (60 caractères max.).</translation>
    </message>
    <message>
        <source>Enter a detailed description of your website, without unnecessary capitalization or superlatives (max. 255 characters).</source>
        <comment>IDS_35</comment>
        <translation>Saisissez une description détaillée de votre site Web, sans majuscules inutiles ni superlatifs (255 caractères max.).</translation>
    </message>
    <message>
        <source>Click button with the key icon to enter keywords.</source>
        <comment>IDS_37</comment>
        <translation>Cliquez sur le bouton à clé pour saisir les mots clés.</translation>
    </message>
    <message>
        <source>Select the language of your website from the list.</source>
        <comment>IDS_39</comment>
        <translation>Sélectionnez la langue de votre site Web dans la liste.</translation>
    </message>
    <message>
        <source>From the list of site types, select the site type that describes your website best.</source>
        <comment>IDS_41</comment>
        <translation>Dans la liste des types de site, sélectionnez celui qui décrit le mieux votre site Web.</translation>
    </message>
    <message>
        <source>Select the category that best describes your website from the list.</source>
        <comment>IDS_43</comment>
        <translation>Sélectionnez dans la liste la catégorie qui décrit le mieux votre site Web.</translation>
    </message>
    <message>
        <source>Enter your first name.</source>
        <comment>IDS_45</comment>
        <translation>Saisissez votre prénom.</translation>
    </message>
    <message>
        <source>Enter your last name.</source>
        <comment>IDS_47</comment>
        <translation>Saisissez votre nom.</translation>
    </message>
    <message>
        <source>Make a selection.</source>
        <comment>IDS_51</comment>
        <translation>Faites un choix.</translation>
    </message>
    <message>
        <source>Enter your title (if not applicable, enter /).</source>
        <comment>IDS_53</comment>
        <translation>Saisissez votre titre (s&apos;il n&apos;y en a pas, saisissez /).</translation>
    </message>
    <message>
        <source>Enter your age.</source>
        <comment>IDS_55</comment>
        <translation>Saisissez votre âge.</translation>
    </message>
    <message>
        <source>Enter the first and last name of your webmaster.</source>
        <comment>IDS_57</comment>
        <translation>Saisissez le prénom et le nom de votre webmaster.</translation>
    </message>
    <message>
        <source>Enter the email address of your webmaster (e.g. %1).</source>
        <comment>IDS_59</comment>
        <translation>Saisissez l&apos;adresse e-mail de votre webmaster (p. ex. %1).</translation>
    </message>
    <message>
        <source>Enter a password (min. 8 characters).</source>
        <comment>IDS_61</comment>
        <translation>Saisissez un mot de passe (8 caractères min.).</translation>
    </message>
    <message>
        <source>Enter the name of your company.</source>
        <comment>IDS_63</comment>
        <translation>Saisissez le nom de votre société.</translation>
    </message>
    <message>
        <source>Enter the public email address of your company (e.g. %1).</source>
        <comment>IDS_65</comment>
        <translation>Saisissez l&apos;adresse e-mail publique de votre société (p. ex. %1).</translation>
    </message>
    <message>
        <source>Select the country in which your website is located.</source>
        <comment>IDS_67</comment>
        <translation>Sélectionnez le pays où se trouve votre site Web.</translation>
    </message>
    <message>
        <source>Enter your state, county or district.</source>
        <comment>IDS_69</comment>
        <translation>Saisissez votre région, département ou district.</translation>
    </message>
    <message>
        <source>Enter your address.</source>
        <comment>IDS_71</comment>
        <translation>Saisissez votre adresse.</translation>
    </message>
    <message>
        <source>Enter your ZIP/postal code.</source>
        <comment>IDS_73</comment>
        <translation>Saisissez votre code postal.</translation>
    </message>
    <message>
        <source>Enter your city/town.</source>
        <comment>IDS_75</comment>
        <translation>Saisissez votre ville.</translation>
    </message>
    <message>
        <source>Enter the telephone number of your company.</source>
        <comment>IDS_77</comment>
        <translation>Saisissez le numéro de téléphone de votre société.</translation>
    </message>
    <message>
        <source>Enter the fax number of your company.</source>
        <comment>IDS_79</comment>
        <translation>Saisissez le numéro de fax de votre société.</translation>
    </message>
    <message>
        <source>Enter the mobile phone number of your company.</source>
        <comment>IDS_81</comment>
        <translation>Saisissez le numéro de portable de votre société.</translation>
    </message>
    <message>
        <source>Enter the toll-free number of your company.</source>
        <comment>IDS_83</comment>
        <translation>Saisissez le numéro vert de votre société.</translation>
    </message>
    <message>
        <source>Enter your products (max. 50 characters).</source>
        <comment>IDS_85</comment>
        <translation>Saisissez vos produits (50 caractères max.).</translation>
    </message>
    <message>
        <source>Enter a new, random password that you have not used yet (min. 8 characters). This password is required by certain search services to set up your user account.</source>
        <comment>IDS_62</comment>
        <translation>Saisissez un nouveau mot de passe aléatoire que vous n&apos;avez encore jamais utilisé (8 caractères min.). Certains services de recherche l&apos;exigent pour créer votre compte utilisateur.</translation>
    </message>
    <message>
        <source>This field cannot be edited directly.</source>
        <translation>Ce champ ne peut pas être modifié directement.</translation>
    </message>
    <message>
        <source>Click button with the key icon (right of the &apos;Keywords&apos; field) to enter keywords.</source>
        <translation>Cliquez sur le bouton à clé (à droite du champ &apos;Mots clés&apos;) pour saisir les mots clés.</translation>
    </message>
    <message>
        <source>Enter a number between 6 and 99.</source>
        <translation>Saisissez un nombre entre 6 et 99.</translation>
    </message>
    <message>
        <source>Would you like to correct the error?</source>
        <comment>IDS_18</comment>
        <translation>Voulez-vous corriger l&apos;erreur ?</translation>
    </message>
    <message>
        <source>Entered URL is invalid. Enter URL in format %1.</source>
        <comment>IDS_17</comment>
        <translation>L&apos;URL saisie n&apos;est pas valide. Saisissez l&apos;URL au format %1.</translation>
    </message>
    <message>
        <source>Selecting the appropriate category is vital for a successful submission! Select a suitable category.</source>
        <translation>Le choix de la bonne catégorie est essentiel pour une soumission réussie ! Sélectionnez une catégorie appropriée.</translation>
    </message>
    <message>
        <source>Entered email address is invalid. Enter email address as follows: e.g. %1.</source>
        <translation>L&apos;adresse e-mail saisie n&apos;est pas valide. Saisissez l&apos;adresse e-mail ainsi : p. ex. %1.</translation>
    </message>
    <message>
        <source>Website</source>
        <comment>section</comment>
        <translation>Site Web</translation>
    </message>
    <message>
        <source>Person</source>
        <comment>section</comment>
        <translation>Personne</translation>
    </message>
    <message>
        <source>Webmaster</source>
        <comment>section</comment>
        <translation>Webmaster</translation>
    </message>
    <message>
        <source>Company</source>
        <comment>section</comment>
        <translation>Société</translation>
    </message>
    <message>
        <source>Mrs</source>
        <translation>Mme</translation>
    </message>
    <message>
        <source>Mr</source>
        <translation>M.</translation>
    </message>
    <message>
        <source>Website details</source>
        <translation>Données du site Web</translation>
    </message>
    <message>
        <source>Personal details</source>
        <translation>Données personnelles</translation>
    </message>
    <message>
        <source>Webmaster details</source>
        <translation>Données du webmaster</translation>
    </message>
    <message>
        <source>Company details</source>
        <translation>Données de la société</translation>
    </message>
    <message>
        <source>Enter website details.</source>
        <translation>Saisir les données du site Web.</translation>
    </message>
    <message>
        <source>Enter personal details.</source>
        <translation>Saisir les données personnelles.</translation>
    </message>
    <message>
        <source>Enter webmaster details.</source>
        <translation>Saisir les données du webmaster.</translation>
    </message>
    <message>
        <source>Enter company details.</source>
        <translation>Saisir les données de la société.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Description (short):</source>
        <translation>Description (courte) :</translation>
    </message>
    <message>
        <source>Description (long):</source>
        <translation>Description (longue) :</translation>
    </message>
    <message>
        <source>Keywords:</source>
        <translation>Mots clés :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Site t&amp;ype:</source>
        <translation>&amp;Type de site :</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Catégorie :</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Salutation:</source>
        <translation>Civilité :</translation>
    </message>
    <message>
        <source>Title:</source>
        <comment>person</comment>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Age:</source>
        <translation>Âge :</translation>
    </message>
    <message>
        <source>Last &amp;&amp; first name:</source>
        <translation>Nom &amp;&amp; prénom :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Company:</source>
        <translation>Société :</translation>
    </message>
    <message>
        <source>General email:</source>
        <translation>E-mail général :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>State/county:</source>
        <translation>Région/département :</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>Postal code:</source>
        <translation>Code postal :</translation>
    </message>
    <message>
        <source>City/town:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Téléphone :</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax :</translation>
    </message>
    <message>
        <source>Mobile:</source>
        <translation>Portable :</translation>
    </message>
    <message>
        <source>Toll-free:</source>
        <translation>Numéro vert :</translation>
    </message>
    <message>
        <source>Products:</source>
        <translation>Produits :</translation>
    </message>
    <message>
        <source>Enter your website&apos;s title.</source>
        <translation>Saisissez le titre de votre site Web.</translation>
    </message>
    <message>
        <source>Enter your website&apos;s URL.</source>
        <translation>Saisissez l&apos;URL de votre site Web.</translation>
    </message>
    <message>
        <source>Enter short description of your website.</source>
        <translation>Saisissez une courte description de votre site Web.</translation>
    </message>
    <message>
        <source>Enter detailed description of your website.</source>
        <translation>Saisissez une description détaillée de votre site Web.</translation>
    </message>
    <message>
        <source>Click on the key icon to enter the keywords.</source>
        <translation>Cliquez sur la clé pour saisir les mots clés.</translation>
    </message>
    <message>
        <source>Select the language of your website.</source>
        <translation>Sélectionnez la langue de votre site Web.</translation>
    </message>
    <message>
        <source>Enter site type of your website.</source>
        <translation>Indiquez le type de votre site Web.</translation>
    </message>
    <message>
        <source>Click button to select a category.</source>
        <translation>Cliquez sur le bouton pour choisir une catégorie.</translation>
    </message>
    <message>
        <source>Enter your first name.</source>
        <comment>hint</comment>
        <translation>Saisissez votre prénom.</translation>
    </message>
    <message>
        <source>Enter your last name.</source>
        <comment>hint</comment>
        <translation>Saisissez votre nom.</translation>
    </message>
    <message>
        <source>Select a salutation.</source>
        <translation>Sélectionnez une civilité.</translation>
    </message>
    <message>
        <source>Enter your title or &quot;-&quot;.</source>
        <translation>Saisissez votre titre ou &quot;-&quot;.</translation>
    </message>
    <message>
        <source>Enter webmaster&apos;s first and last name.</source>
        <translation>Saisissez le prénom et le nom du webmaster.</translation>
    </message>
    <message>
        <source>Enter webmaster&apos;s email address.</source>
        <translation>Saisissez l&apos;adresse e-mail du webmaster.</translation>
    </message>
    <message>
        <source>Enter a password used to create accounts for some search services.</source>
        <translation>Saisissez un mot de passe servant à créer des comptes auprès de certains services de recherche.</translation>
    </message>
    <message>
        <source>Enter company name.</source>
        <translation>Saisissez le nom de la société.</translation>
    </message>
    <message>
        <source>Enter general (company) email address.</source>
        <translation>Saisissez l&apos;adresse e-mail générale (de la société).</translation>
    </message>
    <message>
        <source>Select a country.</source>
        <translation>Sélectionnez un pays.</translation>
    </message>
    <message>
        <source>Enter state/county.</source>
        <translation>Saisissez la région/le département.</translation>
    </message>
    <message>
        <source>Enter address.</source>
        <translation>Saisissez l&apos;adresse.</translation>
    </message>
    <message>
        <source>Enter ZIP/postal code.</source>
        <translation>Saisissez le code postal.</translation>
    </message>
    <message>
        <source>Enter your city/town.</source>
        <comment>hint</comment>
        <translation>Saisissez votre ville.</translation>
    </message>
    <message>
        <source>Enter telephone number.</source>
        <translation>Saisissez le numéro de téléphone.</translation>
    </message>
    <message>
        <source>Enter fax number.</source>
        <translation>Saisissez le numéro de fax.</translation>
    </message>
    <message>
        <source>Enter mobile phone number.</source>
        <translation>Saisissez le numéro de portable.</translation>
    </message>
    <message>
        <source>Enter toll-free service number.</source>
        <translation>Saisissez le numéro vert.</translation>
    </message>
    <message>
        <source>Enter some of your products.</source>
        <translation>Saisissez quelques-uns de vos produits.</translation>
    </message>
    <message>
        <source>Site &amp;Checker</source>
        <translation>&amp;Vérificateur de site</translation>
    </message>
    <message>
        <source>Checks your website prior to submission to guarantee it is error-free.</source>
        <translation>Vérifie votre site Web avant la soumission pour garantir qu&apos;il est sans erreur.</translation>
    </message>
    <message>
        <source>Click here to enter the keywords.</source>
        <translation>Cliquez ici pour saisir les mots clés.</translation>
    </message>
    <message>
        <source>Keywords</source>
        <comment>button</comment>
        <translation>Mots clés</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Click here for Help.</source>
        <translation>Cliquez ici pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>Today&apos;s checks</source>
        <translation>Vérifications du jour</translation>
    </message>
    <message>
        <source>Please wait. The page is being checked.</source>
        <translation>Veuillez patienter. La page est en cours de vérification.</translation>
    </message>
</context>
<context>
    <name>TfrmKeywords</name>
    <message>
        <source>The clipboard contains no text but graphics, etc.! The command can therefore not be executed. Copy text to clipboard and try again.</source>
        <translation>Le presse-papiers ne contient pas de texte mais des images, etc. ! La commande ne peut donc pas être exécutée. Copiez du texte dans le presse-papiers et réessayez.</translation>
    </message>
    <message>
        <source>The clipboard contains more than 1024 characters. Only the first 1024 characters are being used. Keywords should not exceed 255 characters!</source>
        <translation>Le presse-papiers contient plus de 1024 caractères. Seuls les 1024 premiers caractères sont utilisés. Les mots-clés ne doivent pas dépasser 255 caractères !</translation>
    </message>
    <message>
        <source>Clipboard empty!</source>
        <translation>Presse-papiers vide !</translation>
    </message>
    <message>
        <source>Type in keywords for directories. NOTE: keywords for search engines are defined through meta tags.</source>
        <comment>IDS_4</comment>
        <translation>Saisissez les mots-clés pour les annuaires. REMARQUE : les mots-clés pour les moteurs de recherche sont définis par les balises méta.</translation>
    </message>
    <message>
        <source>Keywords for directories</source>
        <translation>Mots-clés pour les annuaires</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Clipboard</source>
        <translation>&amp;Presse-papiers</translation>
    </message>
    <message>
        <source>The entered keywords are only used by some &lt;font color=&quot;red&quot;&gt;directories&lt;/font&gt;. As directories accept no or only few keywords, 5-10 entries suffice. For &lt;font color=&quot;red&quot;&gt;search engines&lt;/font&gt;, you &lt;u&gt;have to&lt;/u&gt; enter keywords via the &lt;font color=&quot;red&quot;&gt;meta tags&lt;/font&gt;!</source>
        <translation>Les mots-clés saisis ne sont utilisés que par certains &lt;font color=&quot;red&quot;&gt;annuaires&lt;/font&gt;. Comme les annuaires n&apos;acceptent pas ou peu de mots-clés, 5 à 10 entrées suffisent. Pour les &lt;font color=&quot;red&quot;&gt;moteurs de recherche&lt;/font&gt;, vous &lt;u&gt;devez&lt;/u&gt; saisir les mots-clés dans les &lt;font color=&quot;red&quot;&gt;balises méta&lt;/font&gt; !</translation>
    </message>
</context>
<context>
    <name>TfrmMTExplorer</name>
    <message>
        <source>Source and target file must not be identical!</source>
        <translation>Les fichiers source et cible ne doivent pas être identiques !</translation>
    </message>
    <message>
        <source>Insert meta tags</source>
        <translation>Insérer des méta-tags</translation>
    </message>
    <message>
        <source>Meta Tag Generator enables you to paste meta tags into existing HTML files with a few mouse clicks.</source>
        <translation>Le générateur de méta-tags vous permet d&apos;insérer des méta-tags dans des fichiers HTML existants en quelques clics.</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Selection of source files</source>
        <translation>Choix des fichiers source</translation>
    </message>
    <message>
        <source>Select meta tag source.</source>
        <translation>Choisissez la source des méta-tags.</translation>
    </message>
    <message>
        <source>&amp;Explorer</source>
        <translation>&amp;Explorateur</translation>
    </message>
    <message>
        <source>&amp;Project files</source>
        <translation>Fichiers du &amp;projet</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Select directory containing the HTML file(s) in which you wish to insert meta tags.</source>
        <translation>Choisissez le répertoire contenant les fichiers HTML dans lesquels vous voulez insérer des méta-tags.</translation>
    </message>
</context>
<context>
    <name>TfrmManuelleAnmeldungAuswahl</name>
    <message>
        <source>Selection of displayed search services</source>
        <comment>IDS_Caption</comment>
        <translation>Sélection des services de recherche affichés</translation>
    </message>
    <message>
        <source>Define the search services to be displayed in the Submission assistant</source>
        <comment>IDS_lblTitel</comment>
        <translation>Définissez les services de recherche à afficher dans l&apos;assistant de soumission</translation>
    </message>
    <message>
        <source>If you wish to submit your website manually to all search services (including search services that support automatic submission), select &quot;All search services&quot;.</source>
        <comment>IDS_lblAlle</comment>
        <translation>Si vous souhaitez soumettre manuellement votre site à tous les services de recherche (y compris ceux qui acceptent la soumission automatique), choisissez « Tous les services de recherche ».</translation>
    </message>
    <message>
        <source>List search services</source>
        <comment>IDS_rgSDAuswahl</comment>
        <translation>Services de recherche à afficher</translation>
    </message>
    <message>
        <source>All &amp;search services (&quot;Manual&quot; and &quot;Automatic&quot;)</source>
        <comment>IDS_rgSDAuswahl0</comment>
        <translation>&amp;Tous les services de recherche (« Manuel » et « Automatique »)</translation>
    </message>
    <message>
        <source>&amp;Only search services without automatic submission</source>
        <comment>IDS_rgSDAuswahl1</comment>
        <translation>&amp;Uniquement les services sans soumission automatique</translation>
    </message>
    <message>
        <source>Activate &quot;Filter&quot; or &quot;Selection&quot; to narrow the search services for submission. </source>
        <comment>IDS_lblEinschraenken</comment>
        <translation>Activez « Filtre » ou « Sélection » pour restreindre les services de recherche à soumettre. </translation>
    </message>
    <message>
        <source>Filter and selection</source>
        <comment>IDS_gbFilterAuswahl</comment>
        <translation>Filtre et sélection</translation>
    </message>
    <message>
        <source>Apply &amp;filter</source>
        <comment>IDS_chkbFilterBeruecksichtigen</comment>
        <translation>Appliquer le &amp;filtre</translation>
    </message>
    <message>
        <source>Only s&amp;elected search services</source>
        <comment>IDS_chkbNurMarkierteSD</comment>
        <translation>Seulement les services sé&amp;lectionnés</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_btnWeiter</comment>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>IDS_btnAbbrechen</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_btnHilfe</comment>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Number of matching records: %1 (of which %2 manual and %3 automatic)</source>
        <comment>IDS_2</comment>
        <translation>Nombre d&apos;enregistrements correspondants : %1 (dont %2 manuels et %3 automatiques)</translation>
    </message>
    <message>
        <source>Select search services for manual submission.</source>
        <comment>IDS_5</comment>
        <translation>Choisissez les services de recherche pour la soumission manuelle.</translation>
    </message>
    <message>
        <source>None of the search engines matches your filter criteria. The submission assistant can therefore not be started.</source>
        <comment>IDS_3</comment>
        <translation>Aucun service de recherche ne correspond à vos critères de filtre. L&apos;assistant de soumission ne peut donc pas être lancé.</translation>
    </message>
    <message>
        <source>Click &apos;Cancel&apos; and modify filter criteria, or change options for selection in this dialog.</source>
        <comment>IDS_4</comment>
        <translation>Cliquez sur &apos;Annuler&apos; et modifiez les critères de filtre, ou changez les options de sélection dans cette boîte de dialogue.</translation>
    </message>
</context>
<context>
    <name>TfrmMetaTagGenerator</name>
    <message>
        <source>Educational</source>
        <translation>Éducation</translation>
    </message>
    <message>
        <source>Commercial</source>
        <translation>Commercial</translation>
    </message>
    <message>
        <source>Government/authorities</source>
        <translation>Gouvernement/administrations</translation>
    </message>
    <message>
        <source>Non-profit</source>
        <translation>Non lucratif</translation>
    </message>
    <message>
        <source>Private homepage</source>
        <translation>Page d&apos;accueil privée</translation>
    </message>
    <message>
        <source>Overwrite current meta tags?</source>
        <translation>Écraser les balises méta actuelles ?</translation>
    </message>
    <message>
        <source>No data could be imported as you have not entered the respective website details. Would you like to enter the missing website details now?</source>
        <translation>Aucune donnée n&apos;a pu être importée car vous n&apos;avez pas saisi les informations correspondantes du site web. Voulez-vous saisir maintenant les informations manquantes ?</translation>
    </message>
</context>
<context>
    <name>TfrmMetaTags</name>
    <message>
        <source>Meta tag files|*.mtg|All files|*.*</source>
        <translation>Fichiers de méta-tags|*.mtg|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Save meta tags to file</source>
        <translation>Enregistrer les méta-tags dans un fichier</translation>
    </message>
    <message>
        <source>Load meta tag file</source>
        <translation>Charger un fichier de méta-tags</translation>
    </message>
    <message>
        <source>Load website details file</source>
        <translation>Charger un fichier de caractéristiques</translation>
    </message>
    <message>
        <source>Site details files|*.sit|All files|*.*</source>
        <translation>Fichiers de caractéristiques|*.sit|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Read meta tags from local HTML file</source>
        <translation>Lire les méta-tags d&apos;un fichier HTML local</translation>
    </message>
    <message>
        <source>HTML files|*.htm *.html|All files|*.*</source>
        <translation>Fichiers HTML|*.htm *.html|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Please ensure that you are connected to the Internet.</source>
        <comment>IDS_5</comment>
        <translation>Vérifiez que vous êtes connecté à Internet.</translation>
    </message>
    <message>
        <source>Error code: %1 (%2).</source>
        <comment>IDS_6</comment>
        <translation>Code d&apos;erreur : %1 (%2).</translation>
    </message>
    <message>
        <source>Index, follow all links</source>
        <translation>Indexer, suivre tous les liens</translation>
    </message>
    <message>
        <source>Index, do not follow links</source>
        <translation>Indexer, ne pas suivre les liens</translation>
    </message>
    <message>
        <source>Do not index, follow all links</source>
        <translation>Ne pas indexer, suivre tous les liens</translation>
    </message>
    <message>
        <source>Do not index, do not follow links</source>
        <translation>Ne pas indexer, ne pas suivre les liens</translation>
    </message>
    <message>
        <source>Educational</source>
        <translation>Formation</translation>
    </message>
    <message>
        <source>Commercial</source>
        <translation>Organisation commerciale</translation>
    </message>
    <message>
        <source>Non-profit</source>
        <translation>Site à but non lucratif</translation>
    </message>
    <message>
        <source>Private homepage</source>
        <translation>Site privé</translation>
    </message>
    <message>
        <source>Government/authorities</source>
        <translation>Gouvernement/Administration</translation>
    </message>
    <message>
        <source>Instruction</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Advertisement/small advertisement</source>
        <translation>Annonce/Petite annonce</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Comptes rendus/Reportages</translation>
    </message>
    <message>
        <source>Pictures/photos</source>
        <translation>Photos/Reproductions</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>E-mail archive</source>
        <translation>Archives de courrier électronique</translation>
    </message>
    <message>
        <source>FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>Research report</source>
        <translation>Rapport de recherche</translation>
    </message>
    <message>
        <source>HTML form</source>
        <translation>Formulaire HTML</translation>
    </message>
    <message>
        <source>Map/drawing</source>
        <translation>Cartes/Plans</translation>
    </message>
    <message>
        <source>Catalogue/directory</source>
        <translation>Catalogue/Répertoire</translation>
    </message>
    <message>
        <source>Link list</source>
        <translation>Liste de liens</translation>
    </message>
    <message>
        <source>Private homepage</source>
        <comment>second</comment>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>Product information</source>
        <translation>Informations sur des produits</translation>
    </message>
    <message>
        <source>Software download</source>
        <translation>Logiciel en téléchargement</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Adultes</translation>
    </message>
    <message>
        <source>Advanced users</source>
        <translation>Utilisateurs expérimentés</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Apprentices</source>
        <translation>Personnes en formation</translation>
    </message>
    <message>
        <source>Beginners</source>
        <translation>Débutants</translation>
    </message>
    <message>
        <source>Children</source>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Experts</source>
        <translation>Experts</translation>
    </message>
    <message>
        <source>Fans</source>
        <translation>Admirateurs</translation>
    </message>
    <message>
        <source>Men</source>
        <translation>Hommes</translation>
    </message>
    <message>
        <source>Professionals</source>
        <translation>Professionels</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Elèves</translation>
    </message>
    <message>
        <source>Students</source>
        <translation>Etudiants</translation>
    </message>
    <message>
        <source>Women</source>
        <translation>Femmes</translation>
    </message>
    <message>
        <source>Youth</source>
        <translation>Jeunes</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save meta tags to mtg file</source>
        <translation>Enregistrer les méta-tags dans un fichier mtg</translation>
    </message>
    <message>
        <source>L&amp;oad</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source>Load meta tags from mtg file</source>
        <translation>Charger les méta-tags d&apos;un fichier mtg</translation>
    </message>
    <message>
        <source>I&amp;mport</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import meta tags from various sources</source>
        <translation>Importer des méta-tags de différentes sources</translation>
    </message>
    <message>
        <source>G&amp;enerate</source>
        <translation>&amp;Générer</translation>
    </message>
    <message>
        <source>Generates meta tags from entered data to include in HTML file(s).</source>
        <translation>Génère des méta-tags à partir des données saisies, à insérer dans des fichiers HTML.</translation>
    </message>
    <message>
        <source>P&amp;aste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Starts Meta Tag Explorer which allows pasting of meta tags into HTML files</source>
        <translation>Lance l&apos;explorateur de méta-tags pour insérer des méta-tags dans des fichiers HTML</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Click here for Help.</source>
        <translation>Cliquez ici pour obtenir de l&apos;aide.</translation>
    </message>
    <message>
        <source>Meta Tag Generator</source>
        <translation>Générateur de méta-tags</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>A&amp;uthor:</source>
        <translation>A&amp;uteur :</translation>
    </message>
    <message>
        <source>Pu&amp;blisher:</source>
        <translation>É&amp;diteur :</translation>
    </message>
    <message>
        <source>&amp;Copyright:</source>
        <translation>Co&amp;pyright :</translation>
    </message>
    <message>
        <source>T&amp;opic:</source>
        <translation>&amp;Thème :</translation>
    </message>
    <message>
        <source>&amp;Keywords:</source>
        <translation>Mot&amp;s-clés :</translation>
    </message>
    <message>
        <source>&amp;Description:</source>
        <translation>Descriptio&amp;n :</translation>
    </message>
    <message>
        <source>Page-t&amp;ype:</source>
        <translation>T&amp;ype de page :</translation>
    </message>
    <message>
        <source>&amp;Indexing:</source>
        <translation>Inde&amp;xation :</translation>
    </message>
    <message>
        <source>Audie&amp;nce:</source>
        <translation>Pu&amp;blic :</translation>
    </message>
    <message>
        <source>Expires (valid until)</source>
        <translation>Expire (valable jusqu&apos;au)</translation>
    </message>
    <message>
        <source>Ne&amp;ver</source>
        <translation>&amp;Jamais</translation>
    </message>
    <message>
        <source>I&amp;mmediately</source>
        <comment>expires</comment>
        <translation>&amp;Maintenant</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>expires</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Meta Tag Generator enables you to generate meta tags from your website details and paste them into your HTML files.</source>
        <translation>Le générateur de méta-tags crée des méta-tags à partir des caractéristiques de votre site et les insère dans vos fichiers HTML.</translation>
    </message>
</context>
<context>
    <name>TfrmMetaTagsImportieren</name>
    <message>
        <source>Import meta tags</source>
        <translation>Importer des méta-tags</translation>
    </message>
    <message>
        <source>Import existing meta tags online or from local documents.</source>
        <comment>IDS_1</comment>
        <translation>Importer des méta-tags existants en ligne ou depuis des documents locaux.</translation>
    </message>
    <message>
        <source>Select source</source>
        <translation>Choisir la source</translation>
    </message>
    <message>
        <source>Current &amp;details</source>
        <translation>&amp;Caractéristiques actuelles</translation>
    </message>
    <message>
        <source>Details &amp;file</source>
        <translation>&amp;Fichier de caractéristiques</translation>
    </message>
    <message>
        <source>&amp;Local HTML document</source>
        <translation>Fichier HTML &amp;local</translation>
    </message>
    <message>
        <source>Online &amp;URL</source>
        <translation>&amp;URL en ligne</translation>
    </message>
</context>
<context>
    <name>TfrmOpenURLDlg</name>
    <message>
        <source>Type in URL.</source>
        <comment>IDS_1</comment>
        <translation>Saisissez l&apos;URL.</translation>
    </message>
    <message>
        <source>Read URL</source>
        <translation>Lire une URL</translation>
    </message>
    <message>
        <source>&amp;URL to be read:</source>
        <translation>&amp;URL à lire :</translation>
    </message>
</context>
<context>
    <name>TfrmPages</name>
    <message>
        <source>The page store %1 cannot be opened: %2</source>
        <translation>Le magasin de pages %1 ne peut pas être ouvert : %2</translation>
    </message>
    <message>
        <source>%1 pages: %2 new, %3 changed, %4 failed, %5 gone, %6 unchanged</source>
        <translation>%1 pages : %2 nouvelles, %3 modifiées, %4 échouées, %5 disparues, %6 inchangées</translation>
    </message>
    <message>
        <source>(the project has no web address)</source>
        <translation>(le projet n’a pas d’adresse web)</translation>
    </message>
    <message>
        <source>Reading %1 ...</source>
        <translation>Lecture de %1 ...</translation>
    </message>
    <message>
        <source>Reading the sitemaps of %1 ...</source>
        <translation>Lecture des sitemaps de %1 ...</translation>
    </message>
    <message>
        <source>Nothing was read: %1</source>
        <translation>Rien n’a été lu : %1</translation>
    </message>
    <message>
        <source>The service database is not open: the IndexNow service to send to is not known.</source>
        <translation>La base des services n’est pas ouverte : le service IndexNow destinataire est inconnu.</translation>
    </message>
    <message>
        <source>The service database has no IndexNow service to send the pages to.</source>
        <translation>La base des services n’a aucun service IndexNow auquel envoyer les pages.</translation>
    </message>
    <message>
        <source>No page failed.</source>
        <translation>Aucune page n’a échoué.</translation>
    </message>
    <message>
        <source>No page to send: nothing changed since the last submission.</source>
        <translation>Aucune page à envoyer : rien n’a changé depuis la dernière soumission.</translation>
    </message>
    <message>
        <source>No reply; trying once more.</source>
        <translation>Pas de réponse ; encore un essai.</translation>
    </message>
    <message>
        <source>The engine answers %1; trying again in %2 s.</source>
        <translation>Le moteur répond %1 ; nouvel essai dans %2 s.</translation>
    </message>
    <message numerus="yes">
        <source>Sending %n pages to %1 ...</source>
        <translation>
            <numerusform>Envoi de %n page à %1 ...</numerusform>
            <numerusform>Envoi de %n pages à %1 ...</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped.</source>
        <translation>Arrêté.</translation>
    </message>
    <message>
        <source>The page store cannot be written: %1</source>
        <translation>Le magasin de pages ne peut pas être écrit : %1</translation>
    </message>
    <message>
        <source>Stopping ...</source>
        <translation>Arrêt en cours ...</translation>
    </message>
    <message>
        <source>Pages of the site</source>
        <translation>Pages du site</translation>
    </message>
    <message>
        <source>Site:</source>
        <translation>Site :</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <source>All pages</source>
        <translation>Toutes les pages</translation>
    </message>
    <message>
        <source>&amp;Read sitemaps</source>
        <translation>&amp;Lire les sitemaps</translation>
    </message>
    <message>
        <source>Reads the site&apos;s sitemaps (from robots.txt, else /sitemap.xml), sitemap indexes and feeds</source>
        <translation>Lit les sitemaps du site (d’après robots.txt, sinon /sitemap.xml), les index de sitemaps et les flux</translation>
    </message>
    <message>
        <source>&amp;Submit changed pages</source>
        <translation>&amp;Envoyer les pages modifiées</translation>
    </message>
    <message>
        <source>Sends the new, changed and gone pages to the ticked IndexNow service</source>
        <translation>Envoie les pages nouvelles, modifiées et disparues au service IndexNow coché</translation>
    </message>
    <message>
        <source>Retry f&amp;ailed</source>
        <translation>&amp;Réessayer les échecs</translation>
    </message>
    <message>
        <source>St&amp;op</source>
        <translation>Arr&amp;êter</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Fer&amp;mer</translation>
    </message>
</context>
<context>
    <name>TfrmSdDialogfeld</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
</context>
<context>
    <name>TfrmSendData</name>
    <message>
        <source>Submit</source>
        <comment>IDS_Caption</comment>
        <translation>Soumettre</translation>
    </message>
    <message>
        <source>Thread %1 deactivated</source>
        <comment>IDS_12</comment>
        <translation>Thread %1 désactivé</translation>
    </message>
    <message>
        <source>Thread %1 ready</source>
        <comment>IDS_13</comment>
        <translation>Thread %1 prêt</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>IDS_2</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <comment>IDS_1</comment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>IDS_Exit</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_Help</comment>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Activated threads:</source>
        <comment>IDS_Panel1</comment>
        <translation>Threads activés :</translation>
    </message>
    <message>
        <source>Active threads: %1</source>
        <comment>IDS_10</comment>
        <translation>Threads actifs : %1</translation>
    </message>
    <message>
        <source>Simultaneous threads:</source>
        <comment>IDS_Panel2</comment>
        <translation>Threads simultanés :</translation>
    </message>
    <message>
        <source>Simultaneous threads: %1</source>
        <comment>IDS_11</comment>
        <translation>Threads simultanés : %1</translation>
    </message>
    <message>
        <source>Last message:</source>
        <comment>IDS_Panel3</comment>
        <translation>Dernier message :</translation>
    </message>
    <message>
        <source>Last message: %1</source>
        <comment>IDS_7</comment>
        <translation>Dernier message : %1</translation>
    </message>
    <message>
        <source>Start automatic submission of your website to the selected services.</source>
        <comment>IDS_14</comment>
        <translation>Lancer l&apos;inscription automatique de votre site auprès des services sélectionnés.</translation>
    </message>
    <message>
        <source>Successful submissions:</source>
        <comment>IDS_Erfolgreich</comment>
        <translation>Inscriptions réussies :</translation>
    </message>
    <message>
        <source>Failed submissions:</source>
        <comment>IDS_Fehlgeschlagen</comment>
        <translation>Inscriptions échouées :</translation>
    </message>
    <message>
        <source>Successful submissions: %1</source>
        <comment>IDS_8</comment>
        <translation>Inscriptions réussies : %1</translation>
    </message>
    <message>
        <source>Failed submissions: %1</source>
        <comment>IDS_9</comment>
        <translation>Inscriptions échouées : %1</translation>
    </message>
    <message>
        <source>You have activated %1 threads! Activate 1 to 24 threads. Go to &apos;Tools/Program options&apos;.)</source>
        <comment>IDS_15</comment>
        <translation>Vous avez activé %1 threads ! Activez de 1 à 24 threads. Allez dans &apos;Outils/Options du programme&apos;.)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <comment>IDS_16</comment>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>It might occur that the progress indicator does not show any progress, even if there is no problem.</source>
        <comment>IDS_3</comment>
        <translation>Il peut arriver que l&apos;indicateur de progression n&apos;affiche aucune progression, même s&apos;il n&apos;y a aucun problème.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel transfer?</source>
        <comment>IDS_4</comment>
        <translation>Voulez-vous vraiment annuler le transfert ?</translation>
    </message>
    <message>
        <source>(Click &apos;YES&apos; to cancel transfer. Cancellation might take several minutes. Click &apos;Cancel&apos; again to cancel transfer immediately.)</source>
        <comment>IDS_5</comment>
        <translation>(Cliquez sur &apos;OUI&apos; pour annuler le transfert. L&apos;annulation peut prendre plusieurs minutes. Cliquez à nouveau sur &apos;Annuler&apos; pour annuler le transfert immédiatement.)</translation>
    </message>
    <message>
        <source>Transfer completed!</source>
        <comment>IDS_17</comment>
        <translation>Transfert terminé !</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pages</source>
        <translation>
            <numerusform>%1 : %n page</numerusform>
            <numerusform>%1 : %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Thread %1 waits %2 s after %3</source>
        <translation>Thread %1 attend %2 s après %3</translation>
    </message>
    <message>
        <source>Thread %1 waits %2 s (time-out)</source>
        <translation>Thread %1 attend %2 s (expiré)</translation>
    </message>
    <message>
        <source>Thread %1 tries again</source>
        <translation>Thread %1 réessaie</translation>
    </message>
</context>
<context>
    <name>TfrmSplashMain</name>
    <message>
        <source>More success for your website</source>
        <comment>IDS_Slogan</comment>
        <translation>Plus de succès pour votre site web</translation>
    </message>
    <message>
        <source>Version %1</source>
        <comment>IDS_SplashVersion</comment>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>TfrmStatusSetzen</name>
    <message>
        <source>Edit &quot;submitted&quot; status</source>
        <comment>IDS_Caption</comment>
        <translation>Modifier le statut &quot;soumis&quot;</translation>
    </message>
    <message>
        <source>Extent of change</source>
        <comment>IDS_Umfang</comment>
        <translation>Étendue de la modification</translation>
    </message>
    <message>
        <source>Only &amp;selected service</source>
        <comment>IDS_NurAuswahl</comment>
        <translation>Seulement le &amp;service sélectionné</translation>
    </message>
    <message>
        <source>&amp;All services</source>
        <comment>IDS_Alle</comment>
        <translation>&amp;Tous les services</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>IDS_Aktion</comment>
        <translation>Action</translation>
    </message>
    <message>
        <source>&amp;Delete status &quot;Submitted&quot;</source>
        <comment>IDS_Loeschen</comment>
        <translation>S&amp;upprimer le statut &quot;Soumis&quot;</translation>
    </message>
    <message>
        <source>Change status &quot;Submitted&quot; &amp;to</source>
        <comment>IDS_Aendern</comment>
        <translation>Changer le statut &quot;Soumis&quot; &amp;en</translation>
    </message>
</context>
<context>
    <name>TfrmStatusbericht</name>
    <message>
        <source>RTF editor enables you to edit status reports. All reports are saved in subdirectory \REPORTS.</source>
        <comment>IDS_20</comment>
        <translation>L&apos;éditeur RTF vous permet de modifier les rapports d&apos;état. Tous les rapports sont enregistrés dans le sous-répertoire \REPORTS.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Ouvrir ...</translation>
    </message>
    <message>
        <source>Opens existing report</source>
        <translation>Ouvre un rapport existant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Saves current report</source>
        <translation>Enregistre le rapport actuel</translation>
    </message>
    <message>
        <source>Save &amp;as ...</source>
        <translation>Enregistrer &amp;sous ...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Prints current report</source>
        <translation>Imprime le rapport actuel</translation>
    </message>
    <message>
        <source>Print pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Annule la dernière action</translation>
    </message>
    <message>
        <source>Deletes selected text</source>
        <translation>Coupe le texte sélectionné</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Copies selected text to clipboard</source>
        <translation>Copie le texte sélectionné dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste content of clipboard</source>
        <translation>Colle le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Font ...</source>
        <translation>&amp;Police ...</translation>
    </message>
    <message>
        <source>&amp;Help topics</source>
        <translation>&amp;Rubriques d&apos;aide</translation>
    </message>
    <message>
        <source>B</source>
        <comment>bold</comment>
        <translation>G</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>I</source>
        <comment>italic</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>U</source>
        <comment>underline</comment>
        <translation>S</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Text colour</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Bullets</source>
        <translation>Puces</translation>
    </message>
    <message>
        <source>Change to list mode</source>
        <translation>Passe en mode liste</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>Unknown</source>
        <comment>IDS_15</comment>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Row: %1  Column: %2</source>
        <comment>IDS_19</comment>
        <translation>Ligne : %1  Colonne : %2</translation>
    </message>
    <message>
        <source>Modified</source>
        <comment>IDS_21</comment>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Unable to open file %1. Make sure file is not in use by other program.</source>
        <comment>IDS_100</comment>
        <translation>Impossible d&apos;ouvrir le fichier %1. Vérifiez qu&apos;il n&apos;est pas utilisé par un autre programme.</translation>
    </message>
    <message>
        <source>Save changes in file %1?</source>
        <comment>IDS_12</comment>
        <translation>Enregistrer les modifications dans le fichier %1 ?</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Ouvrir un rapport</translation>
    </message>
    <message>
        <source>RTF Files (*.RTF)|*.rtf|Text Files (*.TXT)|*.txt|All Files|*.*</source>
        <comment>IDS_13</comment>
        <translation>Fichiers RTF (*.RTF)|*.rtf|Fichiers texte (*.TXT)|*.txt|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>The file %1 cannot be written: %2</source>
        <comment>IDS_Schreibfehler</comment>
        <translation>Le fichier %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Save report as</source>
        <translation>Enregistrer le rapport sous</translation>
    </message>
    <message>
        <source>RTF Files (*.RTF)|*.rtf|Text Files (*.TXT)|*.txt|All Files|*.*</source>
        <comment>IDS_14</comment>
        <translation>Fichiers RTF (*.RTF)|*.rtf|Fichiers texte (*.TXT)|*.txt|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Overwrite file %1?</source>
        <comment>IDS_18</comment>
        <translation>Remplacer le fichier %1 ?</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Couper</translation>
    </message>
</context>
<context>
    <name>TfrmSuchdiensteAuswahl</name>
    <message>
        <source>Not available! (database error)</source>
        <comment>IDS_DatenbankFehler</comment>
        <translation>Non disponible ! (erreur de base de données)</translation>
    </message>
    <message>
        <source>Internal error: %1  - Contact our support team at %2!</source>
        <comment>IDS_InternerFehler</comment>
        <translation>Erreur interne : %1  - Contactez notre équipe d&apos;assistance à l&apos;adresse %2 !</translation>
    </message>
    <message>
        <source>Select search services to submit your website.</source>
        <comment>IDS_HintAuswahl</comment>
        <translation>Choisissez les services de recherche auxquels soumettre votre site.</translation>
    </message>
    <message>
        <source>Click here to start submission.</source>
        <comment>IDS_HintAnmelden</comment>
        <translation>Cliquez ici pour lancer la soumission.</translation>
    </message>
    <message>
        <source>S&amp;earch:</source>
        <comment>IDS_Suchen</comment>
        <translation>Re&amp;chercher :</translation>
    </message>
    <message>
        <source>So&amp;rt:</source>
        <comment>IDS_Sortieren</comment>
        <translation>&amp;Trier :</translation>
    </message>
    <message>
        <source>&amp;Selection</source>
        <comment>IDS_ChkAuswahl</comment>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>Show only selected search services</source>
        <comment>IDS_HintChkAuswahl</comment>
        <translation>Afficher seulement les services sélectionnés</translation>
    </message>
    <message>
        <source>F&amp;ilter</source>
        <comment>IDS_ChkFilter</comment>
        <translation>F&amp;iltre</translation>
    </message>
    <message>
        <source>Activate/deactivate filter</source>
        <comment>IDS_HintChkFilter</comment>
        <translation>Activer ou désactiver le filtre</translation>
    </message>
    <message>
        <source>Activate check box to select search service</source>
        <comment>IDS_HintGrid</comment>
        <translation>Cochez la case pour sélectionner le service</translation>
    </message>
    <message>
        <source>Go to</source>
        <comment>IDS_GeheZu</comment>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Click here to open browser</source>
        <comment>IDS_HintLink</comment>
        <translation>Cliquez ici pour ouvrir le navigateur</translation>
    </message>
    <message>
        <source>First search service</source>
        <comment>IDS_Erster</comment>
        <translation>Premier service</translation>
    </message>
    <message>
        <source>Previous search service</source>
        <comment>IDS_Vorheriger</comment>
        <translation>Service précédent</translation>
    </message>
    <message>
        <source>Next search service</source>
        <comment>IDS_Naechster</comment>
        <translation>Service suivant</translation>
    </message>
    <message>
        <source>Last search service</source>
        <comment>IDS_Letzter</comment>
        <translation>Dernier service</translation>
    </message>
    <message>
        <source>Details of selected search service</source>
        <comment>IDS_MnuDetails</comment>
        <translation>Détails du service sélectionné</translation>
    </message>
    <message>
        <source>Flag as &quot;submitted&quot;</source>
        <comment>IDS_MnuStatusSetzen</comment>
        <translation>Marquer comme &quot;soumis&quot;</translation>
    </message>
    <message>
        <source>Delete &quot;submitted&quot; flag</source>
        <comment>IDS_MnuStatusLoeschen</comment>
        <translation>Supprimer la marque &quot;soumis&quot;</translation>
    </message>
    <message>
        <source>Go to homepage of this search service</source>
        <comment>IDS_MnuStartseite</comment>
        <translation>Aller à la page d&apos;accueil de ce service</translation>
    </message>
    <message>
        <source>Go to &quot;Submission Page&quot; of this search service</source>
        <comment>IDS_MnuAnmeldeseite</comment>
        <translation>Aller à la &quot;page de soumission&quot; de ce service</translation>
    </message>
    <message>
        <source>Select all s&amp;earch services</source>
        <comment>IDS_MnuAlleAuswaehlen</comment>
        <translation>Sélectionner &amp;tous les services</translation>
    </message>
    <message>
        <source>Check all visible</source>
        <comment>IDS_MnuSichtbareMarkieren</comment>
        <translation>Cocher tous les services visibles</translation>
    </message>
    <message>
        <source>U&amp;ndo all selections</source>
        <comment>IDS_MnuKeinenAuswaehlen</comment>
        <translation>Tout dé&amp;sélectionner</translation>
    </message>
    <message>
        <source>Deselect visible search services</source>
        <comment>IDS_MnuSichtbareAufheben</comment>
        <translation>Désélectionner les services visibles</translation>
    </message>
    <message>
        <source>&amp;Apply filter</source>
        <comment>IDS_BtnFilter</comment>
        <translation>&amp;Définir le filtre</translation>
    </message>
    <message>
        <source>Sa&amp;ve selection</source>
        <comment>IDS_BtnSpeichern</comment>
        <translation>&amp;Enregistrer la sélection</translation>
    </message>
    <message>
        <source>L&amp;oad selection</source>
        <comment>IDS_BtnLaden</comment>
        <translation>C&amp;harger la sélection</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>IDS_BtnHilfe</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Automatic submission</source>
        <comment>IDS_Automatisch</comment>
        <translation>Soumission automatique</translation>
    </message>
    <message>
        <source>Manual submission</source>
        <comment>IDS_Manuell</comment>
        <translation>Soumission manuelle</translation>
    </message>
    <message>
        <source>Select</source>
        <comment>IDS_SeiteAuswahl</comment>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Submit</source>
        <comment>IDS_SeiteAnmelden</comment>
        <translation>Soumettre</translation>
    </message>
    <message>
        <source>(Default)</source>
        <comment>IDS_IdxStandard</comment>
        <translation>(Standard)</translation>
    </message>
    <message>
        <source>Not sorted</source>
        <comment>IDS_IdxNr</comment>
        <translation>Non trié</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>IDS_IdxName</comment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Ranking</source>
        <comment>IDS_IdxBewertung</comment>
        <translation>Évaluation</translation>
    </message>
    <message>
        <source>Category</source>
        <comment>IDS_IdxKategorie</comment>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Country</source>
        <comment>IDS_IdxLand</comment>
        <translation>Pays</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>IDS_500</comment>
        <translation>Nbre</translation>
    </message>
    <message>
        <source>Go to start page of %1</source>
        <comment>IDS_LinkStart</comment>
        <translation>Aller à la page d&apos;accueil de %1</translation>
    </message>
    <message>
        <source>Go to start page of selected search service</source>
        <comment>IDS_LinkStartKurz</comment>
        <translation>Aller à la page d&apos;accueil du service sélectionné</translation>
    </message>
    <message>
        <source>Go to submission at %1</source>
        <comment>IDS_LinkAnmeldung</comment>
        <translation>Aller à la soumission chez %1</translation>
    </message>
    <message>
        <source>Go to submission page of selected search service</source>
        <comment>IDS_LinkAnmeldungKurz</comment>
        <translation>Aller à la page de soumission du service sélectionné</translation>
    </message>
    <message>
        <source>Click here to open %1 in browser</source>
        <comment>IDS_HintLinkName</comment>
        <translation>Cliquez ici pour ouvrir %1 dans le navigateur</translation>
    </message>
    <message>
        <source>No entry selected/available</source>
        <comment>IDS_KeinEintrag</comment>
        <translation>Aucune entrée sélectionnée/disponible</translation>
    </message>
    <message>
        <source>You have not defined a filter. Feature is not available. No changes have been made to the displayed search services list.</source>
        <comment>IDS_KeinFilter</comment>
        <translation>Vous n&apos;avez défini aucun filtre. La fonction n&apos;est pas disponible. La liste des services affichée n&apos;a pas été modifiée.</translation>
    </message>
    <message>
        <source>Click &apos;Apply filter&apos; to define a filter!</source>
        <comment>IDS_FilterDefinieren</comment>
        <translation>Cliquez sur &apos;Définir le filtre&apos; pour définir un filtre !</translation>
    </message>
    <message>
        <source>Search cannot be performed if display is empty.</source>
        <comment>IDS_SucheLeer</comment>
        <translation>La recherche est impossible quand l&apos;affichage est vide.</translation>
    </message>
    <message>
        <source>Select sorting order by &apos;Name&apos; to enable this field.</source>
        <comment>IDS_SucheNurName</comment>
        <translation>Choisissez le tri par &apos;Nom&apos; pour utiliser ce champ.</translation>
    </message>
    <message>
        <source>If you have selected sorting by &apos;Name&apos;, you can search the database for a specific search service.</source>
        <comment>IDS_InfoSuchen</comment>
        <translation>Si vous triez par &apos;Nom&apos;, vous pouvez rechercher un service précis dans la base.</translation>
    </message>
    <message>
        <source>Select sorting order for the display of search services.</source>
        <comment>IDS_InfoSortieren</comment>
        <translation>Choisissez l&apos;ordre d&apos;affichage des services de recherche.</translation>
    </message>
    <message>
        <source>Check this box to display only the search services that you have selected.</source>
        <comment>IDS_InfoAuswahl</comment>
        <translation>Cochez cette case pour n&apos;afficher que les services sélectionnés.</translation>
    </message>
    <message>
        <source>Check this box to display the search services that match filter criteria.</source>
        <comment>IDS_InfoFilter</comment>
        <translation>Cochez cette case pour afficher les services qui correspondent aux critères du filtre.</translation>
    </message>
    <message>
        <source>Please wait ...</source>
        <comment>IDS_Bitte</comment>
        <translation>Veuillez patienter ...</translation>
    </message>
    <message>
        <source>Resorting table, please wait ...</source>
        <comment>IDS_Sortieren2</comment>
        <translation>Tri de la table en cours, veuillez patienter ...</translation>
    </message>
    <message>
        <source>Save search service selection</source>
        <comment>IDS_AuswahlSpeichern</comment>
        <translation>Enregistrer la sélection des services</translation>
    </message>
    <message>
        <source>Search Service Selection Files|*.suc|All Files|*.*</source>
        <comment>IDS_FilterSuc</comment>
        <translation>Fichiers de sélection de services|*.suc|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Saving data, please wait ...</source>
        <comment>IDS_Speichern</comment>
        <translation>Enregistrement des données, veuillez patienter ...</translation>
    </message>
    <message>
        <source>The selection could not be saved to %1:</source>
        <comment>IDS_AuswahlNichtGespeichert</comment>
        <translation>La sélection n&apos;a pas pu être enregistrée dans %1 :</translation>
    </message>
    <message>
        <source>File %1 has been saved.</source>
        <comment>IDS_Gespeichert</comment>
        <translation>Le fichier %1 a été enregistré.</translation>
    </message>
    <message>
        <source>A selection file holds the first %1 search services only. The ticks of the other %2 search services have not been saved.</source>
        <comment>IDS_Nur700</comment>
        <translation>Un fichier de sélection ne contient que les %1 premiers services. Les coches des %2 autres services n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>Load search service selection</source>
        <comment>IDS_AuswahlLaden</comment>
        <translation>Charger une sélection de services</translation>
    </message>
    <message>
        <source>Search Service selection Files|*.suc|All Files|*.*</source>
        <comment>IDS_FilterSucLaden</comment>
        <translation>Fichiers de sélection de services|*.suc|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Loading file, please wait ...</source>
        <comment>IDS_Laden</comment>
        <translation>Chargement du fichier, veuillez patienter ...</translation>
    </message>
    <message>
        <source>File not found!</source>
        <comment>IDS_DateiNichtGefunden</comment>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <source>%1 is not a search service selection: such a file holds exactly %2 bytes, this one %3. No selection has been changed.</source>
        <comment>IDS_KeineAuswahlDatei</comment>
        <translation>%1 n&apos;est pas une sélection de services : un tel fichier contient exactement %2 octets, celui-ci %3. Aucune sélection n&apos;a été modifiée.</translation>
    </message>
    <message>
        <source>View details of selected search service.</source>
        <comment>IDS_InfoDetails</comment>
        <translation>Afficher les détails du service sélectionné.</translation>
    </message>
    <message>
        <source>In this dialog box, you can set the submission status to &quot;submitted&quot; or &quot;unsubmitted&quot;.</source>
        <comment>IDS_InfoStatus</comment>
        <translation>Dans cette boîte de dialogue, vous pouvez mettre le statut de soumission sur &quot;soumis&quot; ou &quot;non soumis&quot;.</translation>
    </message>
</context>
<context>
    <name>TfrmTippDesTages</name>
    <message>
        <source>Tip of the day</source>
        <translation>Astuce du jour</translation>
    </message>
    <message>
        <source>Did you know ...</source>
        <translation>Le saviez-vous ...</translation>
    </message>
    <message>
        <source>&amp;Show tip of the day at next program start</source>
        <translation>&amp;Afficher l&apos;astuce du jour au prochain démarrage</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Next tip</source>
        <translation>Astuce &amp;suivante</translation>
    </message>
    <message>
        <source>File %1 could not be found. Tip of the Day cannot be displayed!</source>
        <translation>Le fichier %1 est introuvable. L&apos;astuce du jour ne peut pas être affichée !</translation>
    </message>
</context>
<context>
    <name>TfrmTrennzeichen</name>
    <message>
        <source>Clipboard contains no text</source>
        <comment>IDS_1</comment>
        <translation>Le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>Copy keywords from text to clipboard. You may determine, how text is separated.</source>
        <comment>IDS_2</comment>
        <translation>Reprendre les mots-clés du texte du presse-papiers. Vous pouvez choisir comment le texte est séparé.</translation>
    </message>
    <message>
        <source>Clipboard contains no text</source>
        <comment>IDS_3</comment>
        <translation>Le presse-papiers ne contient pas de texte</translation>
    </message>
    <message>
        <source>Import keywords from clipboard</source>
        <translation>Importer les mots-clés du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>&amp;comma (,)</source>
        <translation>&amp;Virgule (,)</translation>
    </message>
    <message>
        <source>&amp;space</source>
        <translation>&amp;Blanc</translation>
    </message>
    <message>
        <source>&amp;dot (.)</source>
        <translation>&amp;Point (.)</translation>
    </message>
    <message>
        <source>o&amp;ther:</source>
        <translation>A&amp;utres :</translation>
    </message>
    <message>
        <source>Clipboard contents:</source>
        <translation>Contenu du presse-papiers :</translation>
    </message>
    <message>
        <source>Results preview</source>
        <translation>Aperçu des résultats</translation>
    </message>
</context>
<context>
    <name>TfrmUPManager</name>
    <message>
        <source>Internal error: %1  - Please contact our support team at %2!</source>
        <comment>IDS_InternalError</comment>
        <translation>Erreur interne : %1  - Veuillez contacter notre équipe d&apos;assistance à l&apos;adresse %2 !</translation>
    </message>
    <message>
        <source>Update Manager</source>
        <comment>IDS_Title</comment>
        <translation>Gestionnaire de mises à jour</translation>
    </message>
    <message>
        <source>FTP access</source>
        <comment>IDS_Heading</comment>
        <translation>Accès FTP</translation>
    </message>
    <message>
        <source>&amp;Next &gt;</source>
        <comment>IDS_Next</comment>
        <translation>&amp;Suivant &gt;</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <comment>IDS_Exit</comment>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>IDS_Cancel</comment>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Update Manager ensures that your software is always up-to-date. All new versions are installed automatically.</source>
        <comment>IDS_Description</comment>
        <translation>Le gestionnaire de mises à jour maintient votre logiciel toujours à jour. Toutes les nouvelles versions sont installées automatiquement.</translation>
    </message>
    <message>
        <source>Would you like to terminate the update manager now?</source>
        <comment>IDS_CloseQuestion</comment>
        <translation>Voulez-vous quitter le gestionnaire de mises à jour maintenant ?</translation>
    </message>
    <message>
        <source>Welcome to Update Manager</source>
        <comment>IDS_Page1</comment>
        <translation>Bienvenue dans le gestionnaire de mises à jour</translation>
    </message>
    <message>
        <source>View information</source>
        <comment>IDS_Page2</comment>
        <translation>Consulter les informations</translation>
    </message>
    <message>
        <source>Select updates</source>
        <comment>IDS_Page3</comment>
        <translation>Sélectionner les mises à jour</translation>
    </message>
    <message>
        <source>Processing query ...</source>
        <comment>IDS_Page4</comment>
        <translation>Traitement de la requête ...</translation>
    </message>
    <message>
        <source>Installing updates</source>
        <comment>IDS_Page5</comment>
        <translation>Installation des mises à jour</translation>
    </message>
    <message>
        <source>Update completed</source>
        <comment>IDS_Page6</comment>
        <translation>Mise à jour terminée</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_Page7</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Please wait. Program is looking for available updates.</source>
        <comment>IDS_LookingForUpdates</comment>
        <translation>Veuillez patienter. Le programme recherche les mises à jour disponibles.</translation>
    </message>
    <message>
        <source>Update Manager ensures that your software is always up-to-date.</source>
        <comment>IDS_Page1a</comment>
        <translation>Le gestionnaire de mises à jour maintient votre logiciel toujours à jour.</translation>
    </message>
    <message>
        <source>Start Update Manager to detect and install all currently available updates.</source>
        <comment>IDS_Page1b</comment>
        <translation>Lancez le gestionnaire de mises à jour pour détecter et installer toutes les mises à jour disponibles.</translation>
    </message>
    <message>
        <source>Click &quot;Next &gt;&quot; to start process.</source>
        <comment>IDS_Page1c</comment>
        <translation>Cliquez sur « Suivant &gt; » pour lancer le processus.</translation>
    </message>
    <message>
        <source>Select the update you wish to install. We recommend to always install all updates.</source>
        <comment>IDS_Page3a</comment>
        <translation>Sélectionnez la mise à jour à installer. Nous recommandons de toujours installer toutes les mises à jour.</translation>
    </message>
    <message>
        <source>Details:</source>
        <comment>IDS_Details</comment>
        <translation>Détails :</translation>
    </message>
    <message>
        <source>Your software has been successfully updated. The following updates have been installed:</source>
        <comment>IDS_Page6a</comment>
        <translation>Votre logiciel a été mis à jour avec succès. Les mises à jour suivantes ont été installées :</translation>
    </message>
    <message>
        <source>Click &quot;Close&quot; to exit Update Manager.</source>
        <comment>IDS_Page6b</comment>
        <translation>Cliquez sur « Fermer » pour quitter le gestionnaire de mises à jour.</translation>
    </message>
    <message>
        <source>Connecting to server ...</source>
        <comment>IDS_StepConnect</comment>
        <translation>Connexion au serveur ...</translation>
    </message>
    <message>
        <source>Disconnecting ...</source>
        <comment>IDS_StepDisconnect</comment>
        <translation>Déconnexion ...</translation>
    </message>
    <message>
        <source>Looking for available updates ...</source>
        <comment>IDS_StepLooking</comment>
        <translation>Recherche des mises à jour disponibles ...</translation>
    </message>
    <message>
        <source>Transferring updates</source>
        <comment>IDS_StepTransfer</comment>
        <translation>Transfert des mises à jour</translation>
    </message>
    <message>
        <source>Required data has been found. Click &quot;Next &gt;&quot;.</source>
        <comment>IDS_LabelOK1</comment>
        <translation>Les données nécessaires ont été trouvées. Cliquez sur « Suivant &gt; ».</translation>
    </message>
    <message>
        <source>Selected updates have been successfully installed. Click &quot;Next &gt;&quot;.</source>
        <comment>IDS_LabelOK2</comment>
        <translation>Les mises à jour sélectionnées ont été installées avec succès. Cliquez sur « Suivant &gt; ».</translation>
    </message>
    <message>
        <source>Download not completed. Click &quot;Close&quot; to exit Update Manager.</source>
        <comment>IDS_LabelFehler</comment>
        <translation>Téléchargement inachevé. Cliquez sur « Fermer » pour quitter le gestionnaire de mises à jour.</translation>
    </message>
    <message>
        <source>Cannot retrieve version information because no home URL was provided.</source>
        <comment>IDS_NoHomeUrl</comment>
        <translation>Impossible de récupérer les informations de version car aucune URL d&apos;origine n&apos;a été fournie.</translation>
    </message>
    <message>
        <source>Connection error: </source>
        <comment>IDS_ConnectionError</comment>
        <translation>Erreur de connexion : </translation>
    </message>
    <message>
        <source>Error code: </source>
        <comment>IDS_ErrorCode</comment>
        <translation>Code d&apos;erreur : </translation>
    </message>
    <message>
        <source>No updates available!</source>
        <comment>IDS_NoUpdates</comment>
        <translation>Aucune mise à jour disponible !</translation>
    </message>
    <message>
        <source>Available updates</source>
        <comment>IDS_AvailableUpdates</comment>
        <translation>Mises à jour disponibles</translation>
    </message>
    <message>
        <source>The update manager was unable to load the available update (error code: %1). This problem is most likely only temporary (e.g. update server temporarily offline, etc.).</source>
        <comment>IDS_FetchFailed</comment>
        <translation>Le gestionnaire de mises à jour n&apos;a pas pu charger la mise à jour disponible (code d&apos;erreur : %1). Ce problème n&apos;est très probablement que temporaire (par ex. serveur de mises à jour momentanément hors ligne, etc.).</translation>
    </message>
    <message>
        <source>Please try to download again later. If this error persists, please download the update directly from our website (%1)!</source>
        <comment>IDS_FetchFailed2</comment>
        <translation>Veuillez réessayer le téléchargement plus tard. Si cette erreur persiste, téléchargez la mise à jour directement depuis notre site web (%1) !</translation>
    </message>
    <message>
        <source>Update manager is being terminated.</source>
        <comment>IDS_Terminated</comment>
        <translation>Le gestionnaire de mises à jour va être fermé.</translation>
    </message>
    <message>
        <source>Process has been terminated (error code: %1).</source>
        <comment>IDS_DownloadCancelled</comment>
        <translation>Le processus a été interrompu (code d&apos;erreur : %1).</translation>
    </message>
    <message>
        <source>The update manager was unable to download the available updates (error code: %1, %2). This problem is most likely only temporary (e.g. update server temporarily offline, etc.).</source>
        <comment>IDS_DownloadFailed</comment>
        <translation>Le gestionnaire de mises à jour n&apos;a pas pu télécharger les mises à jour disponibles (code d&apos;erreur : %1, %2). Ce problème n&apos;est très probablement que temporaire (par ex. serveur de mises à jour momentanément hors ligne, etc.).</translation>
    </message>
    <message>
        <source>Please check your proxy settings and try again. If this error persists, please contact our technical support.</source>
        <comment>IDS_DownloadFailed2</comment>
        <translation>Veuillez vérifier vos paramètres de proxy et réessayer. Si cette erreur persiste, veuillez contacter notre support technique.</translation>
    </message>
    <message>
        <source>Progress</source>
        <comment>IDS_Progress</comment>
        <translation>Progression</translation>
    </message>
    <message>
        <source>New version is being downloaded</source>
        <comment>IDS_Downloading</comment>
        <translation>La nouvelle version est en cours de téléchargement</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>IDS_ProgressCancel</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 bytes received.</source>
        <comment>IDS_BytesReceived</comment>
        <translation>%1 octets reçus sur %2.</translation>
    </message>
    <message>
        <source>The installation utility of the new version has been saved in the following directory and can be started again at any time, if required: </source>
        <comment>IDS_SetupSaved</comment>
        <translation>L&apos;utilitaire d&apos;installation de la nouvelle version a été enregistré dans le dossier suivant et peut être relancé à tout moment si nécessaire : </translation>
    </message>
    <message>
        <source>Installation utility cannot be started!</source>
        <comment>IDS_SetupCannotStart</comment>
        <translation>L&apos;utilitaire d&apos;installation ne peut pas être lancé !</translation>
    </message>
    <message>
        <source>Could not close database!</source>
        <comment>IDS_CannotClose</comment>
        <translation>Impossible de fermer la base de données !</translation>
    </message>
    <message>
        <source>Could not open database!</source>
        <comment>IDS_CannotOpen</comment>
        <translation>Impossible d&apos;ouvrir la base de données !</translation>
    </message>
    <message>
        <source>The database update has been installed successfully.</source>
        <comment>IDS_DatabaseInstalled</comment>
        <translation>La mise à jour de la base de données a été installée avec succès.</translation>
    </message>
    <message>
        <source>Error during installation of the database update</source>
        <comment>IDS_DatabaseFailed</comment>
        <translation>Erreur lors de l&apos;installation de la mise à jour de la base de données</translation>
    </message>
    <message>
        <source>Please close %1 and copy the content of the %2 zip file to the DATA subfolder in the %3 folder.</source>
        <comment>IDS_DatabaseFailed2</comment>
        <translation>Veuillez fermer %1 et copier le contenu du fichier zip %2 dans le sous-dossier DATA du dossier %3.</translation>
    </message>
    <message>
        <source>Please close %1 and copy the content of the %2 zip file to the %3 program folder.</source>
        <comment>IDS_CopyToProgramFolder</comment>
        <translation>Veuillez fermer %1 et copier le contenu du fichier zip %2 dans le dossier du programme %3.</translation>
    </message>
    <message>
        <source>The help file has been installed successfully.</source>
        <comment>IDS_HelpInstalled</comment>
        <translation>Le fichier d&apos;aide a été installé avec succès.</translation>
    </message>
    <message>
        <source>Error during installation of the help update</source>
        <comment>IDS_HelpFailed</comment>
        <translation>Erreur lors de l&apos;installation de la mise à jour de l&apos;aide</translation>
    </message>
    <message>
        <source>The documentation has been installed successfully.</source>
        <comment>IDS_DocuInstalled</comment>
        <translation>La documentation a été installée avec succès.</translation>
    </message>
    <message>
        <source>Error during installation of the documentation update</source>
        <comment>IDS_DocuFailed</comment>
        <translation>Erreur lors de l&apos;installation de la mise à jour de la documentation</translation>
    </message>
    <message>
        <source>Update of program files successfully completed. %1 is being restarted.</source>
        <comment>IDS_ProgramInstalled</comment>
        <translation>La mise à jour des fichiers du programme est terminée. %1 va redémarrer.</translation>
    </message>
    <message>
        <source>An internal error occurred during the decompressing of the files.</source>
        <comment>IDS_ProgramFailed</comment>
        <translation>Une erreur interne s&apos;est produite lors de la décompression des fichiers.</translation>
    </message>
    <message>
        <source>Restart %1.</source>
        <comment>IDS_Restart</comment>
        <translation>Redémarrez %1.</translation>
    </message>
    <message>
        <source>Errors occurred. Please follow the instructions on the following pages.</source>
        <comment>IDS_ErrorsOccurred</comment>
        <translation>Des erreurs se sont produites. Veuillez suivre les instructions des pages suivantes.</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_ErrorCaption</comment>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Installation utility is being started. %1 is therefore being terminated. After successful installation of the new version, start program as usual via the applications menu of your desktop (%2)</source>
        <comment>IDS_SetupStarting</comment>
        <translation>L&apos;utilitaire d&apos;installation va être lancé. %1 va donc être fermé. Une fois la nouvelle version installée, lancez le programme comme d&apos;habitude depuis le menu des applications de votre bureau (%2)</translation>
    </message>
    <message>
        <source>The file received has %1 bytes instead of the announced %2 bytes.</source>
        <comment>IDS_SizeMismatch</comment>
        <translation>Le fichier reçu compte %1 octets au lieu des %2 octets annoncés.</translation>
    </message>
    <message>
        <source>The installation of the update has been cancelled.<byte value="xd"/>The downloaded file stays in %1.</source>
        <comment>IDS_InstallCancelled</comment>
        <translation>L&apos;installation de la mise à jour a été annulée.<byte value="xd"/>Le fichier téléchargé reste dans %1.</translation>
    </message>
    <message>
        <source>Not all selected updates could be installed. Click &quot;Next &gt;&quot;.</source>
        <comment>IDS_LabelErrors3</comment>
        <translation>Les mises à jour sélectionnées n&apos;ont pas toutes pu être installées. Cliquez sur « Suivant &gt; ».</translation>
    </message>
    <message>
        <source>Update completed with errors</source>
        <comment>IDS_Page6Errors</comment>
        <translation>Mise à jour terminée avec des erreurs</translation>
    </message>
    <message>
        <source>Not all updates could be installed. Below is what was installed and what is left to do:</source>
        <comment>IDS_Page6aErrors</comment>
        <translation>Les mises à jour n&apos;ont pas toutes pu être installées. Voici ce qui a été installé et ce qu&apos;il reste à faire :</translation>
    </message>
    <message>
        <source>The update of the program files could not be installed.</source>
        <comment>IDS_ProgramUpdateFailed</comment>
        <translation>La mise à jour des fichiers du programme n&apos;a pas pu être installée.</translation>
    </message>
    <message>
        <source>%1 is still running in its old version. The new program file has been kept in the folder %2; please run the Update Manager again or install the complete setup.</source>
        <comment>IDS_ProgramUpdateKept</comment>
        <translation>%1 continue de fonctionner dans son ancienne version. Le nouveau fichier du programme a été conservé dans le dossier %2 ; relancez le gestionnaire de mises à jour ou installez le setup complet.</translation>
    </message>
    <message>
        <source>Details: %1</source>
        <comment>IDS_Details</comment>
        <translation>Détails : %1</translation>
    </message>
    <message>
        <source>The download has been discarded; nothing has been installed.</source>
        <comment>IDS_NothingInstalled</comment>
        <translation>Le téléchargement a été supprimé ; rien n’a été installé.</translation>
    </message>
    <message>
        <source>The update server holds no signature for %1, so it cannot be shown to come from the maker.</source>
        <comment>IDS_SignatureMissing</comment>
        <translation>Le serveur de mises à jour n’a pas de signature pour %1 ; rien ne prouve donc que le fichier vient de l’éditeur.</translation>
    </message>
    <message>
        <source>The signature of %1 on the update server is damaged.</source>
        <comment>IDS_SignatureMalformed</comment>
        <translation>La signature de %1 sur le serveur de mises à jour est endommagée.</translation>
    </message>
    <message>
        <source>%1 is signed with a key that this program does not trust.</source>
        <comment>IDS_SignatureUnknownKey</comment>
        <translation>%1 est signé avec une clé à laquelle ce programme ne fait pas confiance.</translation>
    </message>
    <message>
        <source>%1 does not match its signature: it was changed after it was signed.</source>
        <comment>IDS_SignatureMismatch</comment>
        <translation>%1 ne correspond pas à sa signature : le fichier a été modifié après sa signature.</translation>
    </message>
    <message>
        <source>The signature beside %1 belongs to another file.</source>
        <comment>IDS_SignatureOtherFile</comment>
        <translation>La signature placée à côté de %1 appartient à un autre fichier.</translation>
    </message>
    <message>
        <source>%1 is signed as version %2, but version %3 was announced.</source>
        <comment>IDS_SignatureOtherVersion</comment>
        <translation>%1 est signé comme version %2, alors que la version %3 était annoncée.</translation>
    </message>
    <message>
        <source>%1 holds version %2, which is not newer than the installed version %3.</source>
        <comment>IDS_OlderThanInstalled</comment>
        <translation>%1 contient la version %2, qui n’est pas plus récente que la version installée %3.</translation>
    </message>
    <message>
        <source>The certificate of the update server could not be verified (%1). Nothing has been downloaded or installed.</source>
        <comment>IDS_CertificateRefused</comment>
        <translation>Le certificat du serveur de mises à jour n’a pas pu être vérifié (%1). Rien n’a été téléchargé ni installé.</translation>
    </message>
    <message>
        <source>The update server sent the request on to another server (%1). The update manager only talks to its own server; nothing has been downloaded or installed.</source>
        <comment>IDS_RedirectRefused</comment>
        <translation>Le serveur de mises à jour a renvoyé la requête vers un autre serveur (%1). Le gestionnaire de mises à jour ne communique qu’avec son propre serveur ; rien n’a été téléchargé ni installé.</translation>
    </message>
    <message>
        <source>%1 in the Updates folder has no signature: it was not downloaded by the update manager.</source>
        <comment>IDS_NotDownloaded</comment>
        <translation>Le fichier %1 du dossier « Updates » n’a pas de signature : il n’a pas été téléchargé par le gestionnaire de mises à jour.</translation>
    </message>
</context>
<context>
    <name>TfrmWaitDialog</name>
    <message>
        <source>&amp;Abort</source>
        <comment>IDS_Abbruch</comment>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>TodaysChecks</name>
    <message>
        <source>The sitemap declares a document type, which sitemaps must not.</source>
        <translation>Le sitemap déclare un type de document, ce que les sitemaps ne doivent pas faire.</translation>
    </message>
    <message>
        <source>The sitemap is not well-formed XML: %1 (line %2).</source>
        <translation>Le sitemap n&apos;est pas un XML bien formé : %1 (ligne %2).</translation>
    </message>
    <message>
        <source>Redirects</source>
        <translation>Redirections</translation>
    </message>
    <message>
        <source>HTTPS</source>
        <translation>HTTPS</translation>
    </message>
    <message>
        <source>HSTS</source>
        <translation>HSTS</translation>
    </message>
    <message>
        <source>Response time</source>
        <translation>Temps de réponse</translation>
    </message>
    <message>
        <source>Page size</source>
        <translation>Taille de la page</translation>
    </message>
    <message>
        <source>Content type and character set</source>
        <translation>Type de contenu et jeu de caractères</translation>
    </message>
    <message>
        <source>Status of the page</source>
        <translation>Statut de la page</translation>
    </message>
    <message>
        <source>Robots meta tags</source>
        <translation>Balises meta robots</translation>
    </message>
    <message>
        <source>X-Robots-Tag header</source>
        <translation>En-tête X-Robots-Tag</translation>
    </message>
    <message>
        <source>robots.txt</source>
        <translation>robots.txt</translation>
    </message>
    <message>
        <source>Canonical link</source>
        <translation>Lien canonique</translation>
    </message>
    <message>
        <source>Sitemap</source>
        <translation>Sitemap</translation>
    </message>
    <message>
        <source>Title width</source>
        <translation>Largeur du titre</translation>
    </message>
    <message>
        <source>Description length</source>
        <translation>Longueur de la description</translation>
    </message>
    <message>
        <source>H1 heading</source>
        <translation>Titre H1</translation>
    </message>
    <message>
        <source>Language attribute</source>
        <translation>Attribut de langue</translation>
    </message>
    <message>
        <source>Language versions (hreflang)</source>
        <translation>Versions linguistiques (hreflang)</translation>
    </message>
    <message>
        <source>Viewport</source>
        <translation>Viewport</translation>
    </message>
    <message>
        <source>og:title</source>
        <translation>og:title</translation>
    </message>
    <message>
        <source>og:description</source>
        <translation>og:description</translation>
    </message>
    <message>
        <source>og:image</source>
        <translation>og:image</translation>
    </message>
    <message>
        <source>og:url</source>
        <translation>og:url</translation>
    </message>
    <message>
        <source>twitter:card</source>
        <translation>twitter:card</translation>
    </message>
    <message>
        <source>JSON-LD</source>
        <translation>JSON-LD</translation>
    </message>
    <message>
        <source>Fetching</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Indexability</source>
        <translation>Indexabilité</translation>
    </message>
    <message>
        <source>Snippet</source>
        <translation>Extrait</translation>
    </message>
    <message>
        <source>Sharing</source>
        <translation>Partage</translation>
    </message>
    <message>
        <source>Structured data</source>
        <translation>Données structurées</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>Réussie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échouée</translation>
    </message>
    <message>
        <source>The reply is larger than %1 KB.</source>
        <translation>La réponse dépasse %1 Ko.</translation>
    </message>
    <message>
        <source>The reply did not end within %1 seconds.</source>
        <translation>La réponse ne s&apos;est pas terminée en %1 secondes.</translation>
    </message>
    <message>
        <source>The check was cancelled.</source>
        <translation>La vérification a été annulée.</translation>
    </message>
    <message>
        <source>No reply came.</source>
        <translation>Aucune réponse n&apos;est arrivée.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>The redirects run in a loop: %1 → %2</source>
        <translation>Les redirections tournent en boucle : %1 → %2</translation>
    </message>
    <message>
        <source>Make every old address redirect straight to the final page.</source>
        <translation>Redirigez chaque ancienne adresse directement vers la page finale.</translation>
    </message>
    <message>
        <source>More than %1 redirects; engines give up earlier: %2</source>
        <translation>Plus de %1 redirections ; les moteurs abandonnent avant : %2</translation>
    </message>
    <message>
        <source>A redirect points to an address that is no web address: %1</source>
        <translation>Une redirection mène à une adresse qui n&apos;est pas une adresse web : %1</translation>
    </message>
    <message>
        <source>The page could not be fetched: %1</source>
        <translation>La page n&apos;a pas pu être récupérée : %1</translation>
    </message>
    <message>
        <source>Check the address and that the server answers.</source>
        <translation>Vérifiez l&apos;adresse et que le serveur répond.</translation>
    </message>
    <message>
        <source>The address answers without a redirect.</source>
        <translation>L&apos;adresse répond sans redirection.</translation>
    </message>
    <message>
        <source>One redirect: %1</source>
        <translation>Une redirection : %1</translation>
    </message>
    <message>
        <source>A chain of %1 redirects: %2</source>
        <translation>Une chaîne de %1 redirections : %2</translation>
    </message>
    <message>
        <source>The page is served over HTTPS: %1</source>
        <translation>La page est servie en HTTPS : %1</translation>
    </message>
    <message>
        <source>The page ends on an unencrypted address: %1</source>
        <translation>La page aboutit à une adresse non chiffrée : %1</translation>
    </message>
    <message>
        <source>Serve the site over HTTPS and redirect every http address to it.</source>
        <translation>Servez le site en HTTPS et redirigez chaque adresse http vers lui.</translation>
    </message>
    <message>
        <source>Without HTTPS there is no HSTS.</source>
        <translation>Sans HTTPS, il n&apos;y a pas de HSTS.</translation>
    </message>
    <message>
        <source>After moving to HTTPS, send the Strict-Transport-Security header.</source>
        <translation>Après le passage à HTTPS, envoyez l&apos;en-tête Strict-Transport-Security.</translation>
    </message>
    <message>
        <source>The page sends no Strict-Transport-Security header.</source>
        <translation>La page n&apos;envoie pas d&apos;en-tête Strict-Transport-Security.</translation>
    </message>
    <message>
        <source>Send &quot;Strict-Transport-Security: max-age=31536000&quot; so that browsers never use http again.</source>
        <translation>Envoyez « Strict-Transport-Security: max-age=31536000 » pour que les navigateurs n&apos;utilisent plus jamais http.</translation>
    </message>
    <message>
        <source>HSTS: %1</source>
        <translation>HSTS : %1</translation>
    </message>
    <message>
        <source>The page did not end within %1 seconds; only what came until then was checked.</source>
        <translation>La page ne s&apos;est pas terminée en %1 secondes ; seul ce qui était arrivé a été vérifié.</translation>
    </message>
    <message>
        <source>Make the server send the whole page quickly.</source>
        <translation>Faites en sorte que le serveur envoie rapidement toute la page.</translation>
    </message>
    <message>
        <source>The page came in %1 ms.</source>
        <translation>La page est arrivée en %1 ms.</translation>
    </message>
    <message>
        <source>The page took %1 ms.</source>
        <translation>La page a mis %1 ms.</translation>
    </message>
    <message>
        <source>Make the server answer within a second: caching, compression, a faster host.</source>
        <translation>Le serveur doit répondre en moins d&apos;une seconde : cache, compression, hébergement plus rapide.</translation>
    </message>
    <message>
        <source>The page is larger than %1 KB; only its beginning was checked.</source>
        <translation>La page dépasse %1 Ko ; seul son début a été vérifié.</translation>
    </message>
    <message>
        <source>Keep the HTML of a page well below 1 MB.</source>
        <translation>Gardez le HTML d&apos;une page bien en dessous de 1 Mo.</translation>
    </message>
    <message>
        <source>The page&apos;s HTML is %1 KB.</source>
        <translation>Le HTML de la page fait %1 Ko.</translation>
    </message>
    <message>
        <source>The reply is no HTML page (%1).</source>
        <translation>La réponse n&apos;est pas une page HTML (%1).</translation>
    </message>
    <message>
        <source>binary data</source>
        <translation>données binaires</translation>
    </message>
    <message>
        <source>Give the address of an HTML page.</source>
        <translation>Indiquez l&apos;adresse d&apos;une page HTML.</translation>
    </message>
    <message>
        <source>The server names no content type.</source>
        <translation>Le serveur n&apos;indique aucun type de contenu.</translation>
    </message>
    <message>
        <source>Send &quot;Content-Type: text/html; charset=utf-8&quot;.</source>
        <translation>Envoyez « Content-Type: text/html; charset=utf-8 ».</translation>
    </message>
    <message>
        <source>%1, but no character set is named.</source>
        <translation>%1, mais aucun jeu de caractères n&apos;est indiqué.</translation>
    </message>
    <message>
        <source>%1, character set %2.</source>
        <translation>%1, jeu de caractères %2.</translation>
    </message>
    <message>
        <source>The page answers with status %1 %2.</source>
        <translation>La page répond avec le statut %1 %2.</translation>
    </message>
    <message>
        <source>A page meant for the index answers with status 200.</source>
        <translation>Une page destinée à l&apos;index répond avec le statut 200.</translation>
    </message>
    <message>
        <source>A robots meta tag forbids indexing: %1.</source>
        <translation>Une balise meta robots interdit l&apos;indexation : %1.</translation>
    </message>
    <message>
        <source>Remove &quot;noindex&quot; from the meta tags of a page that should be found.</source>
        <translation>Retirez « noindex » des balises meta d&apos;une page qui doit être trouvée.</translation>
    </message>
    <message>
        <source>A robots meta tag tells engines not to follow the links: %1.</source>
        <translation>Une balise meta robots demande aux moteurs de ne pas suivre les liens : %1.</translation>
    </message>
    <message>
        <source>Remove &quot;nofollow&quot; unless the links must not count.</source>
        <translation>Retirez « nofollow », sauf si les liens ne doivent pas compter.</translation>
    </message>
    <message>
        <source>No robots meta tag forbids indexing.</source>
        <translation>Aucune balise meta robots n&apos;interdit l&apos;indexation.</translation>
    </message>
    <message>
        <source>The X-Robots-Tag header forbids indexing: %1.</source>
        <translation>L&apos;en-tête X-Robots-Tag interdit l&apos;indexation : %1.</translation>
    </message>
    <message>
        <source>Remove &quot;noindex&quot; from the server&apos;s X-Robots-Tag header.</source>
        <translation>Retirez « noindex » de l&apos;en-tête X-Robots-Tag du serveur.</translation>
    </message>
    <message>
        <source>The X-Robots-Tag header tells engines not to follow the links: %1.</source>
        <translation>L&apos;en-tête X-Robots-Tag demande aux moteurs de ne pas suivre les liens : %1.</translation>
    </message>
    <message>
        <source>No X-Robots-Tag header forbids indexing.</source>
        <translation>Aucun en-tête X-Robots-Tag n&apos;interdit l&apos;indexation.</translation>
    </message>
    <message>
        <source>robots.txt could not be read: %1</source>
        <translation>robots.txt n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>Make /robots.txt answer quickly, or answer 404 when there is none.</source>
        <translation>Faites répondre /robots.txt rapidement, ou par 404 s&apos;il n&apos;existe pas.</translation>
    </message>
    <message>
        <source>robots.txt answers with status %1; engines then stop crawling the site.</source>
        <translation>robots.txt répond avec le statut %1 ; les moteurs cessent alors d&apos;explorer le site.</translation>
    </message>
    <message>
        <source>There is no robots.txt (status %1): everything may be crawled.</source>
        <translation>Il n&apos;y a pas de robots.txt (statut %1) : tout peut être exploré.</translation>
    </message>
    <message>
        <source>%1 (line %2: Disallow: %3)</source>
        <translation>%1 (ligne %2 : Disallow: %3)</translation>
    </message>
    <message>
        <source>The file is larger than %1 KB; engines ignore the rest, and so did this check.</source>
        <translation>Le fichier dépasse %1 Ko ; les moteurs ignorent le reste, cette vérification aussi.</translation>
    </message>
    <message>
        <source>robots.txt forbids this page to %1.</source>
        <translation>robots.txt interdit cette page à %1.</translation>
    </message>
    <message>
        <source>Change the Disallow rule in robots.txt, or add a longer Allow rule for this page.</source>
        <translation>Modifiez la règle Disallow de robots.txt ou ajoutez une règle Allow plus longue pour cette page.</translation>
    </message>
    <message>
        <source>robots.txt allows this page to Googlebot, Bingbot and every other crawler.</source>
        <translation>robots.txt autorise cette page à Googlebot, Bingbot et à tout autre robot.</translation>
    </message>
    <message>
        <source>Keep robots.txt below 500 KB.</source>
        <translation>Gardez robots.txt sous 500 Ko.</translation>
    </message>
    <message>
        <source>The page names no canonical address.</source>
        <translation>La page n&apos;indique aucune adresse canonique.</translation>
    </message>
    <message>
        <source>Add &lt;link rel=&quot;canonical&quot; href=&quot;…&quot;&gt; with the page&apos;s own full address.</source>
        <translation>Ajoutez &lt;link rel=&quot;canonical&quot; href=&quot;…&quot;&gt; avec l&apos;adresse complète de la page elle-même.</translation>
    </message>
    <message>
        <source>The page names several canonical addresses; engines then ignore them all: %1</source>
        <translation>La page indique plusieurs adresses canoniques ; les moteurs les ignorent alors toutes : %1</translation>
    </message>
    <message>
        <source>Keep one canonical link.</source>
        <translation>Ne gardez qu&apos;un lien canonique.</translation>
    </message>
    <message>
        <source>The canonical link points to this page, but with a relative address.</source>
        <translation>Le lien canonique pointe vers cette page, mais avec une adresse relative.</translation>
    </message>
    <message>
        <source>Write the canonical address in full, with https:// and the host.</source>
        <translation>Écrivez l&apos;adresse canonique en entier, avec https:// et l&apos;hôte.</translation>
    </message>
    <message>
        <source>The canonical link points to this page.</source>
        <translation>Le lien canonique pointe vers cette page.</translation>
    </message>
    <message>
        <source>The canonical link points to another host: %1. Engines index that page instead.</source>
        <translation>Le lien canonique pointe vers un autre hôte : %1. Les moteurs indexent cette page-là à la place.</translation>
    </message>
    <message>
        <source>Point the canonical link to this page unless the other page is the one to be found.</source>
        <translation>Faites pointer le lien canonique vers cette page, sauf si c&apos;est l&apos;autre page qui doit être trouvée.</translation>
    </message>
    <message>
        <source>The canonical link points to another page: %1. Engines index that page instead.</source>
        <translation>Le lien canonique pointe vers une autre page : %1. Les moteurs indexent cette page-là à la place.</translation>
    </message>
    <message>
        <source>No sitemap could be read: %1</source>
        <translation>Aucun sitemap n&apos;a pu être lu : %1</translation>
    </message>
    <message>
        <source>Publish a sitemap and name it in robots.txt (&quot;Sitemap: https://…/sitemap.xml&quot;).</source>
        <translation>Publiez un sitemap et indiquez-le dans robots.txt (« Sitemap: https://…/sitemap.xml »).</translation>
    </message>
    <message>
        <source>The page is listed in the sitemap (%1).</source>
        <translation>La page figure dans le sitemap (%1).</translation>
    </message>
    <message>
        <source>The page is not listed in the sitemap (%1).</source>
        <translation>La page ne figure pas dans le sitemap (%1).</translation>
    </message>
    <message>
        <source>List the page&apos;s final address in the sitemap.</source>
        <translation>Inscrivez l&apos;adresse finale de la page dans le sitemap.</translation>
    </message>
    <message>
        <source>The page has no title.</source>
        <translation>La page n&apos;a pas de titre.</translation>
    </message>
    <message>
        <source>Give the page a title that says what it offers.</source>
        <translation>Donnez à la page un titre qui dit ce qu&apos;elle offre.</translation>
    </message>
    <message>
        <source>The title&apos;s width could not be measured: the font Liberation Sans is missing.</source>
        <translation>La largeur du titre n&apos;a pas pu être mesurée : la police Liberation Sans manque.</translation>
    </message>
    <message>
        <source>Install the package fonts-liberation2.</source>
        <translation>Installez le paquet fonts-liberation2.</translation>
    </message>
    <message>
        <source>The title is %1 px wide; result pages cut it at about %2 px: &quot;%3…&quot;</source>
        <translation>Le titre fait %1 px de large ; les pages de résultats le coupent vers %2 px : « %3… »</translation>
    </message>
    <message>
        <source>Shorten the title and put the important words first.</source>
        <translation>Raccourcissez le titre et placez les mots importants en premier.</translation>
    </message>
    <message>
        <source>The title is only %1 px wide.</source>
        <translation>Le titre ne fait que %1 px de large.</translation>
    </message>
    <message>
        <source>Use the room: about 50 to 60 characters describe a page well.</source>
        <translation>Profitez de la place : environ 50 à 60 caractères décrivent bien une page.</translation>
    </message>
    <message>
        <source>The title is %1 px wide and fits into the result line.</source>
        <translation>Le titre fait %1 px de large et tient dans la ligne de résultat.</translation>
    </message>
    <message>
        <source>The page has no meta description.</source>
        <translation>La page n&apos;a pas de meta description.</translation>
    </message>
    <message>
        <source>Write a description of 120 to 160 characters; engines often show it under the title.</source>
        <translation>Rédigez une description de 120 à 160 caractères ; les moteurs l&apos;affichent souvent sous le titre.</translation>
    </message>
    <message>
        <source>The description has %1 characters; 120 to 160 fill the snippet.</source>
        <translation>La description compte %1 caractères ; 120 à 160 remplissent l&apos;extrait.</translation>
    </message>
    <message>
        <source>The description has %1 characters; engines cut it near 155.</source>
        <translation>La description compte %1 caractères ; les moteurs la coupent vers 155.</translation>
    </message>
    <message>
        <source>The description has %1 characters.</source>
        <translation>La description compte %1 caractères.</translation>
    </message>
    <message>
        <source>The page has no H1 heading.</source>
        <translation>La page n&apos;a pas de titre H1.</translation>
    </message>
    <message>
        <source>Give the page one H1 heading that names its subject.</source>
        <translation>Donnez à la page un titre H1 qui nomme son sujet.</translation>
    </message>
    <message>
        <source>The page has %1 H1 headings.</source>
        <translation>La page a %1 titres H1.</translation>
    </message>
    <message>
        <source>One H1 heading: &quot;%1&quot;</source>
        <translation>Un titre H1 : « %1 »</translation>
    </message>
    <message>
        <source>The html element has no lang attribute.</source>
        <translation>L&apos;élément html n&apos;a pas d&apos;attribut lang.</translation>
    </message>
    <message>
        <source>Name the page&apos;s language: &lt;html lang=&quot;en&quot;&gt;.</source>
        <translation>Indiquez la langue de la page : &lt;html lang=&quot;fr&quot;&gt;.</translation>
    </message>
    <message>
        <source>The page&apos;s language is &quot;%1&quot;.</source>
        <translation>La langue de la page est « %1 ».</translation>
    </message>
    <message>
        <source>%1 does not answer (%2)</source>
        <translation>%1 ne répond pas (%2)</translation>
    </message>
    <message>
        <source>%1 does not point back to this page</source>
        <translation>%1 ne renvoie pas à cette page</translation>
    </message>
    <message>
        <source>The page declares no language versions.</source>
        <translation>La page ne déclare aucune version linguistique.</translation>
    </message>
    <message>
        <source>Of %1 language versions: %2.</source>
        <translation>Sur %1 versions linguistiques : %2.</translation>
    </message>
    <message>
        <source>Every language version must answer and list all versions, this one included.</source>
        <translation>Chaque version linguistique doit répondre et indiquer toutes les versions, celle-ci comprise.</translation>
    </message>
    <message>
        <source>%1 language versions, each answering and pointing back.</source>
        <translation>%1 versions linguistiques, chacune répond et renvoie à cette page.</translation>
    </message>
    <message>
        <source>The page has no viewport meta tag; phones show it shrunk.</source>
        <translation>La page n&apos;a pas de balise meta viewport ; les téléphones l&apos;affichent réduite.</translation>
    </message>
    <message>
        <source>Add &lt;meta name=&quot;viewport&quot; content=&quot;width=device-width, initial-scale=1&quot;&gt;.</source>
        <translation>Ajoutez &lt;meta name=&quot;viewport&quot; content=&quot;width=device-width, initial-scale=1&quot;&gt;.</translation>
    </message>
    <message>
        <source>Viewport: %1</source>
        <translation>Viewport : %1</translation>
    </message>
    <message>
        <source>%1 is missing.</source>
        <translation>%1 manque.</translation>
    </message>
    <message>
        <source>Add &lt;meta property=&quot;og:title&quot; content=&quot;…&quot;&gt; with the title to show when the page is shared.</source>
        <translation>Ajoutez &lt;meta property=&quot;og:title&quot; content=&quot;…&quot;&gt; avec le titre à afficher lorsque la page est partagée.</translation>
    </message>
    <message>
        <source>Add &lt;meta property=&quot;og:description&quot; content=&quot;…&quot;&gt; with one or two sentences.</source>
        <translation>Ajoutez &lt;meta property=&quot;og:description&quot; content=&quot;…&quot;&gt; avec une ou deux phrases.</translation>
    </message>
    <message>
        <source>og:image is missing; shared links show no picture.</source>
        <translation>og:image manque ; les liens partagés n&apos;affichent aucune image.</translation>
    </message>
    <message>
        <source>Add &lt;meta property=&quot;og:image&quot; content=&quot;https://…&quot;&gt; with a picture of 1200 × 630 px.</source>
        <translation>Ajoutez &lt;meta property=&quot;og:image&quot; content=&quot;https://…&quot;&gt; avec une image de 1200 × 630 px.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be fetched (%2).</source>
        <translation>L&apos;image %1 ne peut pas être récupérée (%2).</translation>
    </message>
    <message>
        <source>Make og:image a full address of a picture that answers with status 200.</source>
        <translation>Donnez dans og:image l&apos;adresse complète d&apos;une image qui répond avec le statut 200.</translation>
    </message>
    <message>
        <source>The picture %1 is larger than %2 KB.</source>
        <translation>L&apos;image %1 dépasse %2 Ko.</translation>
    </message>
    <message>
        <source>Use a JPEG or PNG picture below 5 MB.</source>
        <translation>Utilisez une image JPEG ou PNG de moins de 5 Mo.</translation>
    </message>
    <message>
        <source>%1 is no picture (%2).</source>
        <translation>%1 n&apos;est pas une image (%2).</translation>
    </message>
    <message>
        <source>%1 × %2 px, %3 KB</source>
        <translation>%1 × %2 px, %3 Ko</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>The picture is small (%1); it may not be shown.</source>
        <translation>L&apos;image est petite (%1) ; elle risque de ne pas être affichée.</translation>
    </message>
    <message>
        <source>Use a picture of at least 1200 × 630 px.</source>
        <translation>Utilisez une image d&apos;au moins 1200 × 630 px.</translation>
    </message>
    <message>
        <source>The picture answers: %1.</source>
        <translation>L&apos;image répond : %1.</translation>
    </message>
    <message>
        <source>Add &lt;meta property=&quot;og:url&quot; content=&quot;…&quot;&gt; with the page&apos;s canonical address.</source>
        <translation>Ajoutez &lt;meta property=&quot;og:url&quot; content=&quot;…&quot;&gt; avec l&apos;adresse canonique de la page.</translation>
    </message>
    <message>
        <source>twitter:card is missing.</source>
        <translation>twitter:card manque.</translation>
    </message>
    <message>
        <source>Add &lt;meta name=&quot;twitter:card&quot; content=&quot;summary_large_image&quot;&gt;.</source>
        <translation>Ajoutez &lt;meta name=&quot;twitter:card&quot; content=&quot;summary_large_image&quot;&gt;.</translation>
    </message>
    <message>
        <source>twitter:card &quot;%1&quot; is no known card type.</source>
        <translation>twitter:card « %1 » n&apos;est pas un type de carte connu.</translation>
    </message>
    <message>
        <source>twitter:card: %1</source>
        <translation>twitter:card : %1</translation>
    </message>
    <message>
        <source>The page holds no JSON-LD block.</source>
        <translation>La page ne contient aucun bloc JSON-LD.</translation>
    </message>
    <message>
        <source>Describe the page with schema.org data in a &lt;script type=&quot;application/ld+json&quot;&gt; block.</source>
        <translation>Décrivez la page avec des données schema.org dans un bloc &lt;script type=&quot;application/ld+json&quot;&gt;.</translation>
    </message>
    <message>
        <source>block %1 does not parse: %2 at character %3</source>
        <translation>le bloc %1 est illisible : %2 au caractère %3</translation>
    </message>
    <message>
        <source>no @type</source>
        <translation>aucun @type</translation>
    </message>
    <message>
        <source>%1 JSON-LD blocks, %2; types: %3.</source>
        <translation>%1 blocs JSON-LD, %2 ; types : %3.</translation>
    </message>
    <message>
        <source>Correct the JSON of the block; engines ignore a block that does not parse.</source>
        <translation>Corrigez le JSON du bloc ; les moteurs ignorent un bloc illisible.</translation>
    </message>
    <message>
        <source>%1 JSON-LD blocks without @type.</source>
        <translation>%1 blocs JSON-LD sans @type.</translation>
    </message>
    <message>
        <source>Give each block the schema.org @type it describes.</source>
        <translation>Donnez à chaque bloc le @type schema.org qu&apos;il décrit.</translation>
    </message>
    <message>
        <source>%1 JSON-LD blocks; types: %2.</source>
        <translation>%1 blocs JSON-LD ; types : %2.</translation>
    </message>
    <message>
        <source>The address is no web address.</source>
        <translation>L&apos;adresse n&apos;est pas une adresse web.</translation>
    </message>
    <message>
        <source>The page nests its elements more than %1 levels deep; only the part before was read.</source>
        <translation>La page imbrique ses éléments sur plus de %1 niveaux ; seule la partie précédente a été lue.</translation>
    </message>
    <message>
        <source>Close the elements of the page; browsers flatten a tree this deep.</source>
        <translation>Fermez les éléments de la page ; les navigateurs aplatissent un arbre aussi profond.</translation>
    </message>
</context>
<context>
    <name>TvtPostIt</name>
    <message>
        <source>Connection timed out (Error #10060)</source>
        <translation>Délai de connexion dépassé (erreur n° 10060)</translation>
    </message>
    <message>
        <source>Connection aborted on request</source>
        <translation>Connexion interrompue sur demande</translation>
    </message>
    <message>
        <source>The reply page cannot be stored: &quot;%1&quot; is not a valid file name.</source>
        <translation>Impossible d&apos;enregistrer la page de réponse : « %1 » n&apos;est pas un nom de fichier valide.</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; cannot be created.</source>
        <translation>Impossible de créer le dossier « %1 ».</translation>
    </message>
    <message>
        <source>The reply page &quot;%1&quot; cannot be created: %2</source>
        <translation>Impossible de créer la page de réponse « %1 » : %2</translation>
    </message>
    <message>
        <source>The property value should be in [1..%1]</source>
        <translation>La valeur de la propriété doit être comprise dans [1..%1]</translation>
    </message>
    <message>
        <source>Couldnot start, old jobs are still active! Use Stop method to interrupt.</source>
        <translation>Démarrage impossible, d&apos;anciennes tâches sont encore actives ! Utilisez la méthode Stop pour les interrompre.</translation>
    </message>
    <message>
        <source>The reply page &quot;%1&quot; cannot be written: %2</source>
        <translation>Impossible d&apos;écrire la page de réponse « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>WebEngineModule</name>
    <message>
        <source>The file %1 was not found.</source>
        <comment>IDS_ModulFehlt</comment>
        <translation>Le fichier %1 est introuvable.</translation>
    </message>
</context>
<context>
    <name>tfrmoptionendlg</name>
    <message>
        <source>Your system settings contain no proxy settings.</source>
        <comment>IDS_KeinSystemProxy</comment>
        <translation>Vos paramètres système ne contiennent aucun paramètre de proxy.</translation>
    </message>
    <message>
        <source>The options could not be saved: %1</source>
        <comment>IDS_SpeichernFehler</comment>
        <translation>Les options n&apos;ont pas pu être enregistrées : %1</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>IDS_Caption</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Gen&amp;eral</source>
        <comment>IDS_TabAllgemein</comment>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>&amp;Warnings &amp;&amp; Messages</source>
        <comment>IDS_TabHinweise</comment>
        <translation>Avertissements &amp;&amp; &amp;messages</translation>
    </message>
    <message>
        <source>Prox&amp;y</source>
        <comment>IDS_TabProxy</comment>
        <translation>Prox&amp;y</translation>
    </message>
    <message>
        <source>&amp;Info window</source>
        <comment>IDS_TabInfoFenster</comment>
        <translation>Fenêtre d&apos;&amp;info</translation>
    </message>
    <message>
        <source>&amp;Paths</source>
        <comment>IDS_TabPfade</comment>
        <translation>&amp;Chemins</translation>
    </message>
    <message>
        <source>Transfer settings</source>
        <comment>IDS_Transfer</comment>
        <translation>Paramètres de transfert</translation>
    </message>
    <message>
        <source>&amp;Max. number of simultaneous connections (1-24):</source>
        <comment>IDS_Threads</comment>
        <translation>Nom&amp;bre max. de connexions simultanées (1-24) :</translation>
    </message>
    <message>
        <source>Time-out in seconds:</source>
        <comment>IDS_TimeOut</comment>
        <translation>Délai d&apos;attente en secondes :</translation>
    </message>
    <message>
        <source>Program start</source>
        <comment>IDS_Programmstart</comment>
        <translation>Démarrage du programme</translation>
    </message>
    <message>
        <source>Display &amp;Tip of the day</source>
        <comment>IDS_TDT</comment>
        <translation>Afficher l&apos;astuce du &amp;jour</translation>
    </message>
    <message>
        <source>Show O&amp;ne-Minute-Wizard </source>
        <comment>IDS_Assi</comment>
        <translation>Afficher l&apos;assistant &amp;une minute</translation>
    </message>
    <message>
        <source>Search for updates &amp;automatically</source>
        <comment>IDS_AutoUpdates</comment>
        <translation>Rechercher les mises à jour au&amp;tomatiquement</translation>
    </message>
    <message>
        <source>Auto-fill</source>
        <comment>IDS_AutoFill</comment>
        <translation>Saisie automatique</translation>
    </message>
    <message>
        <source>N&amp;umber of list entries:</source>
        <comment>IDS_AnzAutoV</comment>
        <translation>Nombre d&apos;e&amp;ntrées de liste :</translation>
    </message>
    <message>
        <source>Number of &amp;displayed drop-down entries:</source>
        <comment>IDS_DropDownAnzAutoV</comment>
        <translation>Nombre d&apos;entrées affichées dans la &amp;liste déroulante :</translation>
    </message>
    <message>
        <source>Select messages to be displayed. Messages are classified into three categories. </source>
        <comment>IDS_HinweiseText</comment>
        <translation>Sélectionnez les messages à afficher. Les messages sont classés en trois catégories. </translation>
    </message>
    <message>
        <source>Ac&amp;tivate all</source>
        <comment>IDS_AlleAktivieren</comment>
        <translation>&amp;Tout activer</translation>
    </message>
    <message>
        <source>De&amp;activate all</source>
        <comment>IDS_AlleDeaktivieren</comment>
        <translation>Tout désacti&amp;ver</translation>
    </message>
    <message>
        <source>Proxy</source>
        <comment>IDS_Proxy</comment>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Use proxy &amp;server</source>
        <comment>IDS_ProxyVerwenden</comment>
        <translation>Utiliser un &amp;serveur proxy</translation>
    </message>
    <message>
        <source>Pro&amp;xy:</source>
        <comment>IDS_ProxyServer</comment>
        <translation>Pro&amp;xy :</translation>
    </message>
    <message>
        <source>Proxy por&amp;t:</source>
        <comment>IDS_ProxyPort</comment>
        <translation>Po&amp;rt du proxy :</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <comment>IDS_ProxyUser</comment>
        <translation>Nom d&apos;&amp;utilisateur :</translation>
    </message>
    <message>
        <source>Passwor&amp;d:</source>
        <comment>IDS_ProxyKennwort</comment>
        <translation>Mot de pass&amp;e :</translation>
    </message>
    <message>
        <source>Use system settin&amp;gs</source>
        <comment>IDS_SystemEinstellungen</comment>
        <translation>Utiliser les &amp;paramètres système</translation>
    </message>
    <message>
        <source>Info window</source>
        <comment>IDS_InfoFenster</comment>
        <translation>Fenêtre d&apos;info</translation>
    </message>
    <message>
        <source>Show i&amp;nfo window</source>
        <comment>IDS_InfoAnzeigen</comment>
        <translation>Afficher la &amp;fenêtre d&apos;info</translation>
    </message>
    <message>
        <source>Info window is &amp;mouse-sensitive</source>
        <comment>IDS_MausSensitiv</comment>
        <translation>Fenêtre d&apos;info sensible à la &amp;souris</translation>
    </message>
    <message>
        <source>Info window is &amp;focus-sensitive</source>
        <comment>IDS_FokusSensitiv</comment>
        <translation>Fenêtre d&apos;info sensible au foc&amp;us</translation>
    </message>
    <message>
        <source>Click box to determine position of info window.</source>
        <comment>IDS_Position</comment>
        <translation>Cliquez sur une case pour définir la position de la fenêtre d&apos;info.</translation>
    </message>
    <message>
        <source>HTML reply pages of search engines</source>
        <comment>IDS_HTMLSeiten</comment>
        <translation>Pages de réponse HTML des moteurs de recherche</translation>
    </message>
    <message>
        <source>&amp;Root directory:</source>
        <comment>IDS_StammHTML</comment>
        <translation>&amp;Répertoire racine :</translation>
    </message>
    <message>
        <source>RTF status report</source>
        <comment>IDS_RTFBericht</comment>
        <translation>Rapport d&apos;état RTF</translation>
    </message>
    <message>
        <source>Roo&amp;t directory:</source>
        <comment>IDS_StammRTF</comment>
        <translation>Réper&amp;toire racine :</translation>
    </message>
    <message>
        <source>Path for RTF te&amp;mplates:</source>
        <comment>IDS_Schablone</comment>
        <translation>Chemin des modè&amp;les RTF :</translation>
    </message>
    <message>
        <source>&lt;Date&gt;</source>
        <comment>IDS_Datum</comment>
        <translation>&lt;Date&gt;</translation>
    </message>
    <message>
        <source>&lt;Projectname&gt;</source>
        <comment>IDS_Projektname</comment>
        <translation>&lt;Nom du projet&gt;</translation>
    </message>
    <message>
        <source>Determine program options for Sendora!</source>
        <comment>IDS_Beschreibung</comment>
        <translation>Définissez les options du programme Sendora !</translation>
    </message>
    <message>
        <source>Hints</source>
        <comment>IDS_GruppeHinweise</comment>
        <translation>Remarques</translation>
    </message>
    <message>
        <source>Tips</source>
        <comment>IDS_GruppeTipps</comment>
        <translation>Astuces</translation>
    </message>
    <message>
        <source>Warnings</source>
        <comment>IDS_GruppeWarnungen</comment>
        <translation>Avertissements</translation>
    </message>
    <message>
        <source>Select template for RTF report</source>
        <comment>IDS_SchabloneWaehlen</comment>
        <translation>Sélectionner le modèle du rapport RTF</translation>
    </message>
    <message>
        <source>RTF files (*.RTF)|*.RTF|Text files (*.TXT)|*.TXT|All files|*.*</source>
        <comment>IDS_SchabloneFilter</comment>
        <translation>Fichiers RTF (*.RTF)|*.RTF|Fichiers texte (*.TXT)|*.TXT|Tous les fichiers|*.*</translation>
    </message>
    <message>
        <source>Send as an old &amp;browser (only for services that refuse Sendora)</source>
        <translation>Se &amp;présenter comme un ancien navigateur (pour les services qui refusent Sendora)</translation>
    </message>
    <message>
        <source>Automatic requests normally say that Sendora sends them, with the address of its home page.</source>
        <translation>Les requêtes automatiques disent sinon que Sendora les envoie, avec l’adresse de sa page d’accueil.</translation>
    </message>
</context>
<context>
    <name>tfrmselectdirectory</name>
    <message>
        <source>Select directory</source>
        <comment>IDS_Title</comment>
        <translation>Sélectionner un répertoire</translation>
    </message>
</context>
</TS>
