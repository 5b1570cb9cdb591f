<%@ Class="Brisvane.Class52" %>
<!--#include file="../Setup.asp"-->
<% Page.InitFunction1 WebSite_Title, Web_Path, DB, Save_DB, QDB, Source_Show, Keyword_Add, Admin_Session, Query_Word, Query_Name, I, Form_Word, Form_Name %>
<% Page.InitFunction2 %>
<% Page.InitFunction3 %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>ID采集</title>
<link rel="stylesheet" type="text/css" href="css/style.css">
</head>
<body>
<form name="gather" method="get" action="gather_id_db_ok.asp" target="_blank">
<table class="box" cellspacing="0" cellpadding="0">
  <tr><th colspan="2">ID采集：<% Page.InitFunction4 %></th></tr>
  <tr><td class="label">ID范围：</td><td>从 <input type="text" name="ID_Start" size="8"> 到 <input type="text" name="ID_End" size="8"></td></tr>
  <tr><td class="note" colspan="2">采集在新窗口中逐个ID进行，每个ID间隔一秒，关闭窗口即停止采集；采集完成后记录本次的ID范围。</td></tr>
  <tr><td class="buttons" colspan="2"><input type="hidden" name="ID" value="<% Page.InitFunction5 %>"><input type="submit" value="开始采集"> <a href="gather_id_web_manage.asp">返回规则列表</a></td></tr>
</table>
</form>
</body>
</html>
