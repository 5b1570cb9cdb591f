<%@ Class="Brisvane.Class64" %>
<!--#include file="../Setup.asp"-->
<% Page.Admin_Session = Admin_Session %>
<% Page.InitFunction1 %>
