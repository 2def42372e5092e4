// Steel profile table: the rows of standard profiles by family are added here.
