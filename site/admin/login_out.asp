<%@ Class="Brisvane.Class59" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
