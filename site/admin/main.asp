<%@ Class="Brisvane.Class64" %>
<!--#include file="../Setup.asp"-->
<% Page.Admin_Session = Admin_Session %>
<% Page.InitFunction1 %>
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=gb2312">
<title>网站后台管理</title>
</head>
<frameset cols="180,*" frameborder="0" border="0" framespacing="0">
  <frame name="menu" src="menu.asp" scrolling="auto" noresize>
  <frame name="main" src="desktop.asp" scrolling="auto">
  <noframes><body>您的浏览器不支持框架，请<a href="desktop.asp">点击这里</a>进入管理首页。</body></noframes>
</frameset>
</html>
