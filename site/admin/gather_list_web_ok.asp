<%@ Class="Brisvane.Class34" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<% Page.InitFunction2 %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>删除列表采集网站</title>
<link href="css/style.css" rel="stylesheet" type="text/css">
</head>
<body><% Page.InitFunction3 %>
</body>
</html>
